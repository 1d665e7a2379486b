/*
 * Brakes a shard, then sends it off along a curve from a second heading. Step sets speed and
 * heading before the base flies the shard; in Curving it gains speed and turns, in Cruising it
 * only turns.
 */
#include "enemy/bullets/CEnemyIceFallShot.h"

namespace {
constexpr float kRestartSpeed = 50.0f;
constexpr HitRect kIceBox{-2, -2, 2, 2};
}  // namespace

CEnemyIceFallShot::CEnemyIceFallShot(CShooting* sceneOwner, int centreX, int centreY,
                                     float startSpeed, float limit, float heading,
                                     float secondAngle, int change, float turn)
    : CEnemyIceShot(sceneOwner, Look::Ice, centreX, centreY, startSpeed, limit, heading, change,
                    Braking),
      angle2(secondAngle),
      turnRate(turn) {}

void CEnemyIceFallShot::Step(float frameDelta) {
    switch (state) {
        case Braking:
            currentSpeed -= SpeedChange(frameDelta);
            if (currentSpeed <= 0.0f) {
                // The first frame after the stop flies exactly along `angle2`; the turning starts
                // with the next.
                angle = angle2;
                currentSpeed = kRestartSpeed;
                hitRect = kIceBox;
                state = Curving;
            }
            break;
        case Curving:
            currentSpeed += SpeedChange(frameDelta);
            if (currentSpeed > limitSpeed) {
                state = Cruising;
            }
            // At a steady 100 px and 0.5 radians a second, the path is close to a circle of radius
            // 200 px.
            angle += turnRate * frameDelta;
            break;
        default:
            angle += turnRate * frameDelta;
            break;
    }
}

bool CEnemyIceFallShot::CheckOut() {
    return CheckOutOf({-80.0f, -89.0f, 528.0f, 470.0f});
}
