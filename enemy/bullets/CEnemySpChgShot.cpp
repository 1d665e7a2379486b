/*
 * Changes currentSpeed first and flies by the result in the same frame. The inherited speed is the
 * rate of change here, which is why Fly is given currentSpeed.
 */
#include "enemy/bullets/CEnemySpChgShot.h"

namespace {
// It brakes twice as hard as it starts again.
constexpr float kBrakeFactor = 2.0f;
}  // namespace

CEnemySpChgShot::CEnemySpChgShot(CShooting* sceneOwner, int centreX, int centreY, float startSpeed,
                                 float limit, float heading, int change)
    : CEnemyBullet(sceneOwner, Look::Brake, 0, centreX, centreY, heading),
      currentSpeed(startSpeed),
      limitSpeed(limit) {
    speed = change;
}

void CEnemySpChgShot::Move(float frameDelta) {
    const float change = static_cast<float>(speed) * frameDelta;
    if (state == Braking) {
        // At a change of 100, a bullet starting at 200 stops after 1 s and needs 2 s to regain
        // 200.
        currentSpeed -= kBrakeFactor * change;
        if (currentSpeed <= 0.0f) {
            // Drops the overshoot so that Starting begins from rest.
            currentSpeed = 0.0f;
            state = Starting;
        }
    } else if (currentSpeed < limitSpeed) {
        currentSpeed += change;
    }
    Fly(angle, currentSpeed, frameDelta);
    CheckOut();
}

bool CEnemySpChgShot::CheckOut() {
    return CheckOutOf({50.0f, 41.0f, 398.0f, 520.0f});
}
