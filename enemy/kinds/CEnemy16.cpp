/*
 * Sweeps sideways until it passes an edge, where Turn drops it, reverses it and lets variant
 * choose a sound or a star bullet. LaunchStar is static and works from the play object alone, so
 * it needs no enemy.
 */
#include "enemy/kinds/CEnemy16.h"

#include "platform/Platform.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
// The sweep steps once a frame, not by the frame time.
constexpr float kStepPerSpeed = 0.017f;
constexpr float kRightEdge = 403.0f;
constexpr float kLeftEdge = 45.0f;
constexpr float kDrop = 40.0f;
constexpr float kBottom = 420.0f;
constexpr float kSpinRate = 2.0f;
constexpr int kStarBaseX = 220;
constexpr int kStarSpreadX = 200;
constexpr int kStarY = 41;
constexpr int kStarBaseSpeed = 150;
constexpr int kStarSpeedSpread = 50;
constexpr int kStarSpreadDegrees = 30;
}  // namespace

int CEnemy16::LaunchStar(CShooting& play) {
    // Separate statements fix the order of the draws, which function arguments would leave open.
    // The remainder keeps a negative draw's sign, so r3 can tilt the angle from 61 to 119 degrees.
    const int r1 = play.Random();
    const int r2 = play.Random();
    const int r3 = play.Random();
    const int colour = play.Random() % kStarColours;
    const float angle =
        angles::kHalfPi + static_cast<float>(r3 % kStarSpreadDegrees) * angles::kDegree;
    play.CreateStarShot(kStarBaseX + r1 % kStarSpreadX, kStarY,
                        kStarBaseSpeed + r2 % kStarSpeedSpread, angle, kFirstStarColour + colour);
    return colour;
}

void CEnemy16::Update(float frameDelta) {
    const float step = static_cast<float>(speed) * kStepPerSpeed;
    if (direction == Right) {
        x += step;
        // Each direction tests only its own edge, so the overshoot needs no clamping and cannot
        // cause a second turn.
        if (x > kRightEdge) {
            Turn();
        }
    } else {
        x -= step;
        if (x < kLeftEdge) {
            Turn();
        }
    }
    Animate(frameDelta);
}

void CEnemy16::Turn() {
    y += kDrop;
    // Relies on Right being 0 and Left being 1.
    direction = 1 - direction;
    if (variant == Sounding) {
        owner->PlaySe(se::EnemyShot2);
    } else if (variant == Shooting) {
        LaunchStar(*owner);
    }
}

void CEnemy16::Draw() {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawImageRotated(static_cast<int>(x), static_cast<int>(y), 1.0, spin, image, 1, 0);
    SetBlendMode(BlendMode::None, 100);
}

bool CEnemy16::IsGone() {
    return y > kBottom;
}

void CEnemy16::Animate(float frameDelta) {
    spin = Turned(spin, kSpinRate, frameDelta);
}
