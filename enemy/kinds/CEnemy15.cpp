/*
 * Steps through its phases in one direction and stays in the last. curSpeed carries the motion
 * through braking and accelerating, and ends exactly at speed so that cruising goes on without a
 * jump.
 */
#include "enemy/kinds/CEnemy15.h"

namespace {
constexpr float kBrakeLine = 150.0f;
constexpr float kBrakeRate = 800.0f;
constexpr float kRestTime = 0.1f;
}  // namespace

void CEnemy15::Update(float frameDelta) {
    if (phase == Entering) {
        MoveAlong(moveAngle, frameDelta);
        if (y > kBrakeLine) {
            phase = Braking;
        }
    } else if (phase == Braking) {
        // Braking starts from whatever curSpeed holds: 400 takes half a second to reach zero,
        // while zero ends the phase on its first frame.
        MoveAlong(moveAngle, curSpeed, frameDelta);
        curSpeed -= kBrakeRate * frameDelta;
        if (curSpeed <= 0.0f) {
            curSpeed = 0.0f;
            phase = Resting;
        }
    } else if (phase == Resting) {
        if (Every(timerA, kRestTime, frameDelta)) {
            phase = Accelerating;
        }
    } else if (phase == Accelerating) {
        MoveAlong(moveAngle, curSpeed, frameDelta);
        curSpeed += kBrakeRate * frameDelta;
        if (curSpeed >= static_cast<float>(speed)) {
            curSpeed = static_cast<float>(speed);
            phase = Cruising;
        }
    } else {
        MoveAlong(moveAngle, frameDelta);
    }
    Animate(frameDelta);
}
