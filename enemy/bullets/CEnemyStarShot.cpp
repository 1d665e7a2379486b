/*
 * Flies along an unchanging heading while a separate spin angle, used only for drawing, turns with
 * the frame time.
 */
#include "enemy/bullets/CEnemyStarShot.h"

namespace {
constexpr float kSpinRate = 2.0f;
}  // namespace

CEnemyStarShot::CEnemyStarShot(CShooting* sceneOwner, Look look, int centreX, int centreY,
                               int pixelsPerSecond, float heading, int colour, BlendMode blend)
    : CEnemyBullet(sceneOwner, look, colour, centreX, centreY, heading), blendMode(blend) {
    // An inherited member cannot be named in this class's initialiser list, so it is set here.
    speed = pixelsPerSecond;
}

void CEnemyStarShot::Move(float frameDelta) {
    MoveStraight(angle, frameDelta);
    spin = TurnedOn(spin, kSpinRate * frameDelta);
}

bool CEnemyStarShot::CheckOut() {
    return CheckOutOf({-80.0f, 11.0f, 528.0f, 470.0f});
}
