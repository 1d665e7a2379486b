/*
 * Runs the shard's speed through a one-way chain of states. Each Step handles one state, and a
 * change of state takes hold at the next call. The two timed states share timer, so it is zeroed
 * on leaving either of them.
 */
#include "enemy/bullets/CEnemyIceStopShot.h"

namespace {
constexpr float kFlyTime = 0.15f;
constexpr float kHangTime = 2.2f;
}  // namespace

CEnemyIceStopShot::CEnemyIceStopShot(CShooting* sceneOwner, int centreX, int centreY,
                                     float startSpeed, float resumeSpeed, float heading, int change,
                                     int firstState)
    : CEnemyIceShot(sceneOwner, Look::Ice, centreX, centreY, startSpeed, resumeSpeed, heading,
                    change, firstState) {}

void CEnemyIceStopShot::Step(float frameDelta) {
    switch (state) {
        case Flying:
            timer += frameDelta;
            if (timer > kFlyTime) {
                timer = 0.0f;
                state = Braking;
            }
            break;
        case Braking:
            currentSpeed -= SpeedChange(frameDelta);
            if (currentSpeed <= 0.0f) {
                // Without this the overshoot of the last braking step would stay as a negative
                // speed for the whole hang.
                currentSpeed = 0.0f;
                state = Hanging;
            }
            break;
        case Hanging:
            timer += frameDelta;
            if (timer > kHangTime) {
                timer = 0.0f;
                state = Resuming;
            }
            break;
        case Resuming:
            currentSpeed += SpeedChange(frameDelta);
            if (currentSpeed > limitSpeed) {
                currentSpeed = limitSpeed;
                state = Drifting;
            }
            break;
        // Drifting ends up here: nothing changes the speed any more.
        default:
            break;
    }
}
