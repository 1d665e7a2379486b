/*
 * Brakes a chip at twice its rate of change, aims it at the player once it has stopped, then
 * speeds it up toward the limit. `speed` holds the change a second and `currentSpeed` the real
 * speed, so Move uses Fly and calls CheckOut itself.
 */
#include "enemy/bullets/CEnemyChipAccelShot.h"

#include "play/CShooting.h"

namespace {
constexpr float kBrakeFactor = 2.0f;
}  // namespace

CEnemyChipAccelShot::CEnemyChipAccelShot(CShooting* sceneOwner, int centreX, int centreY,
                                         int startSpeed, float heading, int change, int limit,
                                         int colour)
    : CEnemyBullet(sceneOwner, Look::Chip, colour, centreX, centreY, heading),
      currentSpeed(startSpeed),
      limitSpeed(limit) {
    speed = change;
}

void CEnemyChipAccelShot::Move(float frameDelta) {
    const float change = static_cast<float>(speed) * frameDelta;
    if (state == Braking) {
        // With a change of 60 and frames of 0.016 s, 100 becomes 98.08 and is cut to 98. In the
        // chase the same change adds 0.96, which the cut removes, so gaining speed takes at least
        // 1 a frame.
        currentSpeed = static_cast<int>(static_cast<float>(currentSpeed) - kBrakeFactor * change);
        if (currentSpeed <= 0) {
            state = Chasing;
            angle = owner->AngleToPlayer(static_cast<float>(static_cast<int>(x)),
                                         static_cast<float>(static_cast<int>(y)));
        }
    } else if (currentSpeed < limitSpeed) {
        currentSpeed = static_cast<int>(static_cast<float>(currentSpeed) + change);
    }
    Fly(angle, static_cast<float>(currentSpeed), frameDelta);
    CheckOut();
}
