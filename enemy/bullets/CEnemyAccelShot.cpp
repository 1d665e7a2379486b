/*
 * Flies along a fixed heading while its speed ramps up or down towards a limit.
 */
#include "enemy/bullets/CEnemyAccelShot.h"

CEnemyAccelShot::CEnemyAccelShot(CShooting* sceneOwner, int centreX, int centreY, int startSpeed,
                                 int change, float heading, int limit, int colour, Ramp direction)
    : CEnemyBullet(sceneOwner, Look::Middle, colour, centreX, centreY, heading),
      currentSpeed(static_cast<float>(startSpeed)),
      limitSpeed(limit),
      ramp(direction) {
    speed = change;
}

void CEnemyAccelShot::Move(float frameDelta) {
    const float sign = static_cast<float>(ramp);
    // The sign lets one test serve both ramps: braking to 100, a speed of 180 gives 80 and
    // continues, 95 gives -5 and stops.
    if ((static_cast<float>(limitSpeed) - currentSpeed) * sign > 0.0f) {
        currentSpeed += sign * static_cast<float>(speed) * frameDelta;
    }
    Fly(angle, currentSpeed, frameDelta);
    CheckOut();
}
