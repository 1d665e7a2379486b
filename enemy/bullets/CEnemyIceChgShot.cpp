/*
 * Takes a shard from glow to falling ice, in the Step that the base runs before the flight.
 * Braking and Waiting both end in TurnToIce, which changes image, blend, box, heading, speed and
 * state together; the shard then gains speed until Fallen leaves it constant.
 */
#include "enemy/bullets/CEnemyIceChgShot.h"

#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"

namespace {
constexpr int kIceImage = 32;
constexpr float kWaitTime = 1.5f;
constexpr int kFallSpreadDegrees = 5;
constexpr float kIceSpeed = 50.0f;
constexpr HitRect kIceBox{-2, -2, 2, 2};
}  // namespace

CEnemyIceChgShot::CEnemyIceChgShot(CShooting* sceneOwner, int centreX, int centreY,
                                   float startSpeed, float limit, float heading, int firstState,
                                   int change)
    : CEnemyIceShot(sceneOwner, Look::Brake, centreX, centreY, startSpeed, limit, heading, change,
                    firstState),
      iceImage(sceneOwner->bulletImages->Get(kIceImage)) {}

void CEnemyIceChgShot::Step(float frameDelta) {
    switch (state) {
        case Braking:
            currentSpeed -= SpeedChange(frameDelta);
            if (currentSpeed <= 0.0f) {
                TurnToIce();
            }
            break;
        case Falling:
            currentSpeed += SpeedChange(frameDelta);
            if (currentSpeed > limitSpeed) {
                state = Fallen;
            }
            break;
        // The speed is left alone here, so the shard flies on at its starting speed until the time
        // is up.
        case Waiting:
            timer += frameDelta;
            if (timer > kWaitTime) {
                TurnToIce();
            }
            break;
        default:
            break;
    }
}

void CEnemyIceChgShot::TurnToIce() {
    image = iceImage;
    // The offset from straight down is in whole degrees: a remainder of 3 gives 3 degrees.
    angle =
        angles::kDown + static_cast<float>(owner->Random() % kFallSpreadDegrees) * angles::kDegree;
    // Braking leaves the speed at zero or just below, so the fall needs a fresh start.
    currentSpeed = kIceSpeed;
    blendMode = BlendMode::Alpha;
    hitRect = kIceBox;
    state = Falling;
}

bool CEnemyIceChgShot::CheckOut() {
    return CheckOutOf({20.0f, -89.0f, 428.0f, 470.0f});
}
