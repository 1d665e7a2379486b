/*
 * Signal picks the state and the look, and Move turns the state into motion: half of currentSpeed
 * in Creeping, a growing currentSpeed in Speeding, none in the other two.
 */
#include "enemy/bullets/CEnemyInvincibleShot.h"

namespace {
constexpr int kCreepingAlpha = 200;
constexpr int kSpeedingAlpha = 255;
}  // namespace

CEnemyInvincibleShot::CEnemyInvincibleShot(CShooting* sceneOwner, int centreX, int centreY,
                                           int maxSpeed, float heading, int change, int firstState)
    : CEnemySignalledShot(sceneOwner, Look::Ice, 0, centreX, centreY, maxSpeed, heading, change,
                          firstState, BlendMode::Alpha) {}

void CEnemyInvincibleShot::Move(float frameDelta) {
    if (state == Creeping) {
        Fly(angle, currentSpeed / 2.0f, frameDelta);
    } else if (state == Speeding) {
        SpeedUp(frameDelta);
        Fly(angle, currentSpeed, frameDelta);
    }
    CheckOut();
}

void CEnemyInvincibleShot::Signal(int code) {
    if (code == 1) {
        // Must be tested before state is overwritten below, or the held bullets could not be told
        // apart.
        if (state == Held) {
            blendMode = BlendMode::Add;
        }
        state = Creeping;
        alpha = kCreepingAlpha;
        return;
    }
    state = Speeding;
    alpha = kSpeedingAlpha;
    // Ends the additive look that a held bullet was given.
    blendMode = BlendMode::Alpha;
}
