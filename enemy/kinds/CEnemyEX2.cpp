/*
 * Gives the loop flyer a 120 degree turn limit and a star volley built around the aim passed in.
 */
#include "enemy/kinds/CEnemyEX2.h"

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"

namespace {
constexpr float kLoopLimit = 2.0943952f;
constexpr int kArmHalf = 2;
// A fifth of a full turn, 72 degrees, so the arms are evenly spaced.
constexpr float kArmStep = 1.2566371f;
constexpr int kSpeedsPerArm = 5;
constexpr int kArmSpeed = 300;
constexpr int kArmSpeedStep = 40;
}  // namespace

float CEnemyEX2::TurnLimit() const {
    return kLoopLimit;
}

void CEnemyEX2::Volley(float aim) {
    for (int i = -kArmHalf; i <= kArmHalf; ++i) {
        // Speeds run 300, 260, 220, 180, 140.
        for (int j = 0; j < kSpeedsPerArm; ++j) {
            owner->CreateChipShot(CentreX(), CentreY(), kArmSpeed - kArmSpeedStep * j,
                                  aim + static_cast<float>(i) * kArmStep, chipcolour::Green);
        }
    }
}
