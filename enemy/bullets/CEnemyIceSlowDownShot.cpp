/*
 * Takes SpeedChange off currentSpeed on each step until it has come down to limitSpeed; after that
 * Step returns at once.
 */
#include "enemy/bullets/CEnemyIceSlowDownShot.h"

CEnemyIceSlowDownShot::CEnemyIceSlowDownShot(CShooting* sceneOwner, int centreX, int centreY,
                                             float startSpeed, float minSpeed, float heading,
                                             int change)
    : CEnemyIceShot(sceneOwner, Look::Ice, centreX, centreY, startSpeed, minSpeed, heading, change,
                    Braking) {}

void CEnemyIceSlowDownShot::Step(float frameDelta) {
    if (state != Braking) {
        return;
    }
    currentSpeed -= SpeedChange(frameDelta);
    // The speed is kept as the crossing frame left it, so it can settle slightly under limitSpeed.
    if (limitSpeed >= currentSpeed) {
        state = Steady;
    }
}
