/*
 * Drives the homing bullet through run-out, braking, a hard swing and cruising. The state picks
 * the turn rate and the change of speed, and the shared flight and exit test follow. Braking ends
 * only when the speed reaches zero, so `accel` must be positive.
 */
#include "enemy/bullets/CEnemyGuidedShot2.h"

namespace {
constexpr float kGentleTurn = 0.02f;
constexpr float kSwingTurn = 0.12f;
constexpr float kRunOutSpeed = 250.0f;
constexpr float kRunOutTime = 0.7f;
constexpr float kSwingSpeed = 200.0f;
constexpr float kSwingTime = 0.3f;
}  // namespace

CEnemyGuidedShot2::CEnemyGuidedShot2(CShooting* sceneOwner, int centreX, int centreY, int accel,
                                     float heading, int colour)
    : CEnemyGuidedShot(sceneOwner, centreX, centreY, accel, heading, colour) {}

void CEnemyGuidedShot2::Move(float frameDelta) {
    switch (state) {
        case RunningOut:
            Home(kGentleTurn, true);
            SpeedUpBelow(kRunOutSpeed, frameDelta);
            timer += frameDelta;
            if (timer > kRunOutTime) {
                // The swing counts with the same timer and needs it to start at zero.
                timer = 0.0f;
                state = Braking;
            }
            break;
        case Braking:
            Home(kGentleTurn, true);
            currentSpeed -= static_cast<float>(speed) * frameDelta;
            if (currentSpeed <= 0.0f) {
                state = Swinging;
                // Passing near the ship earlier may have ended homing, and the swing would then
                // not turn. A target given up stays given up.
                homing = true;
            }
            break;
        case Swinging:
            // With frames of 0.016 s the swing lasts 19 turns, at most 2.28 radians in all.
            Home(kSwingTurn, false);
            SpeedUpBelow(kSwingSpeed, frameDelta);
            timer += frameDelta;
            if (timer > kSwingTime) {
                state = Cruising;
            }
            break;
        default:
            Home(kGentleTurn, true);
            SpeedUpBelow(kSwingSpeed, frameDelta);
            break;
    }
    Fly(angle, currentSpeed, frameDelta);
    CheckOut();
}

bool CEnemyGuidedShot2::CheckOut() {
    return CheckOutOf({-10.0f, -19.0f, 458.0f, 500.0f});
}
