/*
 * Holds the state and blend for bullets that start from rest; currentSpeed grows only when a
 * derived class calls SpeedUp.
 */
#include "enemy/bullets/CEnemySignalledShot.h"

CEnemySignalledShot::CEnemySignalledShot(CShooting* sceneOwner, Look look, int colour, int centreX,
                                         int centreY, int maxSpeed, float heading, int change,
                                         int firstState, BlendMode blend)
    : CEnemyBullet(sceneOwner, look, colour, centreX, centreY, heading),
      state(firstState),
      accel(change),
      blendMode(blend) {
    speed = maxSpeed;
}

void CEnemySignalledShot::SpeedUp(float frameDelta) {
    // The last step may pass the top speed: at speed 200 and a gain of 10, 195 becomes 205.
    if (currentSpeed < static_cast<float>(speed)) {
        currentSpeed += static_cast<float>(accel) * frameDelta;
    }
}
