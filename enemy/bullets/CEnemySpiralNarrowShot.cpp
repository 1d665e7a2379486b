/*
 * Moves the bullet on a circle that turns steadily while state steers the radius in, to a halt and
 * out again. Each frame x and y are worked out afresh from centre, angle and radius, so angle is
 * the place on the circle, not the direction of flight.
 */
#include "enemy/bullets/CEnemySpiralNarrowShot.h"

#include <cmath>

namespace {
constexpr float kTurnRate = 1.0f;
constexpr float kBrakingRadius = 90.0f;
constexpr float kRadialAccel = 300.0f;
}  // namespace

CEnemySpiralNarrowShot::CEnemySpiralNarrowShot(CShooting* sceneOwner, int startX, int startY,
                                               float closingSpeed, float startAngle, int mirror)
    : CEnemyBullet(sceneOwner, Look::NarrowSpiral, 0, startX, startY, startAngle),
      centreX(startX),
      centreY(startY),
      radialSpeed(closingSpeed),
      maxRadialSpeed(closingSpeed),
      sign(mirror) {}

void CEnemySpiralNarrowShot::Move(float frameDelta) {
    angle = TurnedOn(angle, kTurnRate * frameDelta);
    switch (state) {
        case Closing:
            radius -= radialSpeed * frameDelta;
            // Braking needs room: a closing speed of 200 takes about 67 px to stop at 300 a
            // second, so the radius turns round near 23.
            if (radius < kBrakingRadius) {
                state = Braking;
            }
            break;
        case Braking:
            radius -= radialSpeed * frameDelta;
            radialSpeed -= kRadialAccel * frameDelta;
            if (radialSpeed <= 0.0f) {
                state = Opening;
            }
            break;
        case Opening:
            radius += radialSpeed * frameDelta;
            radialSpeed += kRadialAccel * frameDelta;
            if (radialSpeed >= maxRadialSpeed) {
                // Cut back so that it leaves exactly as fast as it closed in.
                radialSpeed = maxRadialSpeed;
                state = Leaving;
            }
            break;
        default:
            radius += radialSpeed * frameDelta;
            break;
    }
    x = static_cast<float>(centreX) + std::cos(angle) * radius;
    // The sign acts on y alone, which also reverses the way the bullet circles.
    y = static_cast<float>(centreY) + std::sin(angle) * radius * static_cast<float>(sign);
    // It starts far outside the field and must first come in.
    if (state >= Opening) {
        CheckOut();
    }
}

bool CEnemySpiralNarrowShot::CheckOut() {
    return CheckOutOf({-280.0f, -289.0f, 728.0f, 770.0f});
}
