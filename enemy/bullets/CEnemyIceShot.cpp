/*
 * Gives the ice shards their frame: Step sets speed and heading, Fly moves by `currentSpeed`, and
 * CheckOut tests the new position. MoveStraight is not used, because `speed` is no flight speed
 * here.
 */
#include "enemy/bullets/CEnemyIceShot.h"

CEnemyIceShot::CEnemyIceShot(CShooting* sceneOwner, Look look, int centreX, int centreY,
                             float startSpeed, float limit, float heading, int change,
                             int firstState)
    : CEnemyBullet(sceneOwner, look, 0, centreX, centreY, heading),
      currentSpeed(startSpeed),
      limitSpeed(limit),
      state(firstState) {
    speed = change;
}

void CEnemyIceShot::Move(float frameDelta) {
    Step(frameDelta);
    Fly(angle, currentSpeed, frameDelta);
    CheckOut();
}
