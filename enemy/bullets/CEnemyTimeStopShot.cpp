/*
 * Speeds up and flies only in the Moving state, which signal code 1 sets and any other code ends.
 * The bounds test runs in both states.
 */
#include "enemy/bullets/CEnemyTimeStopShot.h"

CEnemyTimeStopShot::CEnemyTimeStopShot(CShooting* sceneOwner, Look look, int colour, int centreX,
                                       int centreY, int maxSpeed, float heading, int change,
                                       int firstState, BlendMode blend)
    : CEnemySignalledShot(sceneOwner, look, colour, centreX, centreY, maxSpeed, heading, change,
                          firstState, blend) {}

void CEnemyTimeStopShot::Move(float frameDelta) {
    if (state == Moving) {
        SpeedUp(frameDelta);
        Fly(angle, currentSpeed, frameDelta);
    }
    CheckOut();
}
