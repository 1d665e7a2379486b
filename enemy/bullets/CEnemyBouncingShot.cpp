/*
 * Flies a bullet while remembering where the frame began, and gives the derived kinds what they
 * need to bounce it. Move saves the start and flies; a kind's CheckOut then tests the walls and
 * calls BounceOffWalls or TurnBack with its own count of bounces. Once that count is used up,
 * CheckOutSpent serves as the exit test.
 */
#include "enemy/bullets/CEnemyBouncingShot.h"

#include <cmath>

#include "play/Angles.h"
#include "play/CollisionGeometry.h"

namespace {
constexpr float kWallLeft = static_cast<float>(collision::kCollisionFieldLeft);
constexpr float kWallTop = static_cast<float>(collision::kCollisionFieldTop);
constexpr float kWallRight = static_cast<float>(collision::kCollisionFieldRight);
constexpr float kWallBottom = static_cast<float>(collision::kCollisionFieldBottom);
constexpr float kSpentMargin = 30.0f;
}  // namespace

CEnemyBouncingShot::CEnemyBouncingShot(CShooting* sceneOwner, Look look, int colour, int centreX,
                                       int centreY, int pixelsPerSecond, float heading)
    : CEnemyBullet(sceneOwner, look, colour, centreX, centreY, heading),
      prevX(centreX),
      prevY(centreY) {
    speed = pixelsPerSecond;
}

void CEnemyBouncingShot::Move(float frameDelta) {
    prevX = static_cast<int>(x);
    prevY = static_cast<int>(y);
    MoveStraight(angle, frameDelta);
}

void CEnemyBouncingShot::Bounce(Wall wall, int& bouncesLeft) {
    // atan2 rebuilds the angle from the mirrored components: a heading of 0.5 becomes -0.5 off the
    // top or bottom and about 2.64 off a side.
    angle = wall == Wall::TopOrBottom ? std::atan2(-std::sin(angle), std::cos(angle))
                                      : std::atan2(std::sin(angle), -std::cos(angle));
    StepBack();
    --bouncesLeft;
}

void CEnemyBouncingShot::BounceOffWalls(int& bouncesLeft, Floor floor) {
    // Read before the first bounce, since StepBack would bring x inside again and hide the side
    // hit. With one bounce left, a corner takes the count to -1, so callers must test for zero or
    // less.
    const bool offSide = OffSide();
    if (OffTop() || (floor == Floor::Bounces && OffBottom())) {
        Bounce(Wall::TopOrBottom, bouncesLeft);
    }
    if (offSide) {
        Bounce(Wall::Side, bouncesLeft);
    }
}

void CEnemyBouncingShot::TurnBack(int& bouncesLeft) {
    angle = TurnedOn(angle, angles::kPi);
    StepBack();
    --bouncesLeft;
}

void CEnemyBouncingShot::StepBack() {
    x = static_cast<float>(prevX);
    y = static_cast<float>(prevY);
}

bool CEnemyBouncingShot::OffTop() const {
    return y < kWallTop;
}

bool CEnemyBouncingShot::OffBottom() const {
    return y > kWallBottom;
}

bool CEnemyBouncingShot::OffSide() const {
    return x < kWallLeft || x > kWallRight;
}

bool CEnemyBouncingShot::CheckOutSpent() {
    return CheckOutOf({kWallLeft - kSpentMargin, kWallTop - kSpentMargin, kWallRight + kSpentMargin,
                       kWallBottom + kSpentMargin});
}
