/*
 * Hands look, colour, place and heading to CEnemyBullet, then sets speed itself.
 */
#include "enemy/bullets/CEnemyShot.h"

CEnemyShot::CEnemyShot(CShooting* sceneOwner, Look look, int centreX, int centreY,
                       int pixelsPerSecond, float heading, int colour)
    : CEnemyBullet(sceneOwner, look, colour, centreX, centreY, heading) {
    speed = pixelsPerSecond;
}
