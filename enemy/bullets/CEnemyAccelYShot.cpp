/*
 * Moves a bullet with constant sideways speed and a fall that gravity builds up to `maxFall`; the
 * blue kind brings its own fall limit and removal box.
 */
#include "enemy/bullets/CEnemyAccelYShot.h"

#include <algorithm>

CEnemyAccelYShot::CEnemyAccelYShot(CShooting* sceneOwner, Look look, int centreX, int centreY,
                                   int vx, float startVy, int pull, int colour)
    : CEnemyBullet(sceneOwner, look, colour, centreX, centreY, 0.0f), gravity(pull), vy(startVy) {
    speed = vx;
}

void CEnemyAccelYShot::Move(float frameDelta) {
    // Only downward speed is capped; a negative vy rises until gravity turns it.
    vy = std::min(vy + static_cast<float>(gravity) * frameDelta, static_cast<float>(maxFall));
    x += static_cast<float>(speed) * frameDelta;
    y += vy * frameDelta;
    CheckOut();
}

CEnemyAccelYBlueShot::CEnemyAccelYBlueShot(CShooting* sceneOwner, int centreX, int centreY, int vx,
                                           float startVy, int pull, int fallLimit)
    : CEnemyAccelYShot(sceneOwner, Look::BlueFall, centreX, centreY, vx, startVy, pull, 0) {
    maxFall = fallLimit;
}

bool CEnemyAccelYBlueShot::CheckOut() {
    // The top edge at -89 lets a bullet rise above the field and fall back.
    return CheckOutOf({20.0f, -89.0f, 428.0f, 470.0f});
}
