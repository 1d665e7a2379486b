/*
 * Each frame widens a radius and turns an angle, then rebuilds the position from the fixed centre.
 * Since x and y are never added to, their rounding does not build up along the spiral.
 */
#include "enemy/bullets/CEnemyStarCurveShot.h"

#include <cmath>

#include "play/Angles.h"

namespace {
constexpr float kSpinRate = 2.0f;
}  // namespace

CEnemyStarCurveShot::CEnemyStarCurveShot(CShooting* sceneOwner, int startX, int startY,
                                         int pixelsPerSecond, float heading, int rate, int sign,
                                         int colour)
    : CEnemyBullet(sceneOwner, Look::Star, colour, startX, startY, heading),
      centreX(startX),
      centreY(startY),
      turnRate(rate),
      turnSign(sign) {
    speed = pixelsPerSecond;
}

void CEnemyStarCurveShot::Move(float frameDelta) {
    radius += static_cast<float>(speed) * frameDelta;
    // The rate is in whole radians a second and the sign picks the direction: 2 and -1 over a 0.05
    // s frame turn the angle by -0.1.
    angle = angles::WrapIntoTurn(angle + static_cast<float>(turnRate * turnSign) * frameDelta);
    x = static_cast<float>(centreX) + std::cos(angle) * radius;
    y = static_cast<float>(centreY) + std::sin(angle) * radius;
    CheckOut();
    spin = TurnedOn(spin, kSpinRate * frameDelta);
}

bool CEnemyStarCurveShot::CheckOut() {
    return CheckOutOf({-130.0f, -139.0f, 578.0f, 620.0f});
}
