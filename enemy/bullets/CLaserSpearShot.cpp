/*
 * Flies straight at a fixed speed and draws its image additively, turned about a pivot inside it.
 */
#include "enemy/bullets/CLaserSpearShot.h"

#include "platform/Platform.h"

namespace {
// Matches the speed of the hit objects CLaserWebEffect sends after the spear, so they keep their
// distance behind it; change both together.
constexpr int kSpeed = 1200;
constexpr int kAlpha = 200;
constexpr int kPivotX = 100;
constexpr int kPivotY = 15;
}  // namespace

CLaserSpearShot::CLaserSpearShot(CShooting* sceneOwner, int centreX, int centreY, float heading)
    : CEnemyBullet(sceneOwner, Look::Spear, 0, centreX, centreY, heading),
      pivotX(kPivotX),
      pivotY(kPivotY) {
    speed = kSpeed;
    alpha = kAlpha;
    persistent = 1;
}

bool CLaserSpearShot::CheckOut() {
    return CheckOutOf({20.0f, -39.0f, 428.0f, 500.0f});
}

// The spear image points right, so it turns by the heading alone.
void CLaserSpearShot::Draw() {
    SetBlendMode(BlendMode::Add, alpha);
    // The pivot is the image point placed at the spear's position, so moving it shifts the picture
    // against the position.
    DrawImageRotatedPivot(static_cast<int>(x), static_cast<int>(y), pivotX, pivotY, 1.0, angle,
                          image, 1, 0);
    SetBlendMode(BlendMode::None, 100);
}
