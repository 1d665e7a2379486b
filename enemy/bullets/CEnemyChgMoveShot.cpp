/*
 * Flies a first leg, then aims at the player once and flies on at the second speed. After that
 * single aim the heading stays fixed, so a player who moves away is not followed.
 */
#include "enemy/bullets/CEnemyChgMoveShot.h"

#include "play/CShooting.h"

CEnemyChgMoveShot::CEnemyChgMoveShot(CShooting* sceneOwner, int centreX, int centreY,
                                     int firstSpeed, float heading, int secondSpeed, float wait,
                                     int colour)
    : CEnemyBullet(sceneOwner, Look::Middle, colour, centreX, centreY, heading),
      speed2(secondSpeed),
      delay(wait) {
    speed = firstSpeed;
}

void CEnemyChgMoveShot::Move(float frameDelta) {
    if (state == FirstLeg) {
        timer += frameDelta;
        if (timer > delay) {
            timer = 0.0f;
            state = Retargeted;
            // Set before the flight below, so the frame in which the wait ends already uses the
            // new speed and heading.
            speed = speed2;
            angle = owner->AngleToPlayer(static_cast<float>(static_cast<int>(x)),
                                         static_cast<float>(static_cast<int>(y)));
        }
    }
    MoveStraight(angle, frameDelta);
}
