// The movement vocabulary every enemy, sub-boss and boss shares: straight
// moves, the aim, fire timers, and the bosses' steps toward a target, the
// ways of choosing one, and the timed pause.
#include <cmath>

#include "enemy/CEnemy.h"
#include "play/CShooting.h"

namespace {
// Closer than 8 px counts as arrived (squared).
constexpr float kArrivalSquared = 64.0f;
// From a step this long on, a boss could hop back and forth across its
// target for ever without coming within 8 px: a step that reaches it arrives.
constexpr float kLongStep = 16.0f;
constexpr int kGridCell = 20;
constexpr int kWanderJitter = 20;
// A wandering boss turns back before these.
constexpr int kWanderLeft = 80;
constexpr int kWanderRight = 378;
}  // namespace

void CEnemy::MoveAlong(float angle, float frameDelta) {
    MoveAlong(angle, static_cast<float>(speed), frameDelta);
}

void CEnemy::MoveAlong(float angle, float pixelsPerSecond, float frameDelta) {
    x += std::cos(angle) * pixelsPerSecond * frameDelta;
    y += std::sin(angle) * pixelsPerSecond * frameDelta;
}

float CEnemy::Aim() const {
    return owner->AngleToPlayer(static_cast<float>(CentreX()), static_cast<float>(CentreY()));
}

bool CEnemy::Every(float& timer, float period, float frameDelta) {
    timer += frameDelta;
    if (timer >= period) {
        timer = 0.0f;
        return true;
    }
    return false;
}

bool CEnemy::EveryPast(float& timer, float period, float frameDelta) {
    timer += frameDelta;
    if (timer > period) {
        timer = 0.0f;
        return true;
    }
    return false;
}

bool CEnemy::StepToward(float tx, float ty, float frameDelta) {
    const float dx = tx - x;
    const float dy = ty - y;
    const float heading = (dx == 0.0f && dy == 0.0f) ? 0.0f : std::atan2(dy, dx);
    const float step = static_cast<float>(speed) * frameDelta;
    const bool reachable = step >= kLongStep && dx * dx + dy * dy <= step * step;
    x += std::cos(heading) * step;
    y += std::sin(heading) * step;
    const float leftX = tx - x;
    const float leftY = ty - y;
    return reachable || leftX * leftX + leftY * leftY < kArrivalSquared;
}

bool CEnemy::MoveToTarget(float frameDelta) {
    if (!StepToward(static_cast<float>(targetX), static_cast<float>(targetY), frameDelta)) {
        return false;
    }
    poseRow = PoseStill;
    return true;
}

bool CEnemy::MoveToPoint(float frameDelta, int px, int py) {
    const bool arrived = StepToward(static_cast<float>(px), static_cast<float>(py), frameDelta);
    const float pointX = static_cast<float>(px);
    poseRow = pointX > x ? PoseRight : (pointX < x ? PoseLeft : PoseStill);
    if (arrived) {
        poseRow = PoseStill;
    }
    return arrived;
}

void CEnemy::SetTarget(int tx, int ty) {
    targetX = tx;
    targetY = ty;
    const float toX = static_cast<float>(tx);
    poseRow = toX > x ? PoseRight : (toX < x ? PoseLeft : PoseStill);
}

void CEnemy::SetRandomTarget(int nx, int ny, int x0, int y0) {
    const int r1 = owner->Random();
    const int r2 = owner->Random();
    SetTarget(x0 + r1 % nx * kGridCell, y0 + r2 % ny * kGridCell);
}

void CEnemy::SetWanderTarget(int step, int ny, int y0) {
    const CShooting::ScreenPoint playerCentre = owner->GetPlayerCentre();
    const float px = static_cast<float>(playerCentre.x);
    const float centreX = x + static_cast<float>(frameWidth / 2);
    const float stepX = static_cast<float>(step);
    const auto towardLeft = [&] { return x > stepX + kWanderLeft ? x - stepX : x + stepX; };
    const auto towardRight = [&] {
        return x < static_cast<float>(kWanderRight - frameWidth) - stepX ? x + stepX : x - stepX;
    };
    float tx = x;
    if (px < centreX) {
        tx = towardLeft();
    } else if (px > centreX) {
        tx = towardRight();
    } else {
        // Right under the boss: the generator picks left, right or staying.
        const int side = owner->Random() % 2;
        tx = side < 0 ? towardLeft() : (side > 0 ? towardRight() : x);
    }
    const int row = y0 + owner->Random() % ny * kGridCell;
    const int column = static_cast<int>(tx) + owner->Random() % kWanderJitter;
    SetTarget(column, row);
}

void CEnemy::Pause(float length, bool afterInvincible) {
    pauseActive = 1;
    pauseElapsed = 0.0f;
    pauseLength = length;
    invincible = true;
    poseRow = PoseStill;
    invincibleAfterPause = afterInvincible;
}

void CEnemy::TickPause(float frameDelta) {
    pauseElapsed += frameDelta;
    if (pauseElapsed > pauseLength) {
        pauseElapsed = 0.0f;
        pauseActive = 0;
        invincible = invincibleAfterPause;
    }
}
