/*
 * Flies on its heading and fires a ring whenever the timer is due and volleysLeft is above 0. The
 * count is tested first, so the default of 0 fires nothing.
 */
#include "enemy/kinds/CEnemyEX6.h"

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kVolleyInterval = 1.0f;
constexpr int kRingShots = 8;
constexpr int kRingLayers = 2;
constexpr int kRingSpeed = 200;
constexpr int kRingSpeedStep = 70;
}  // namespace

void CEnemyEX6::Update(float frameDelta) {
    MoveAlong(moveAngle, frameDelta);
    if (volleysLeft > 0 && Every(timerA, kVolleyInterval, frameDelta)) {
        const float aim = Aim();
        // Eight steps of 45 degrees close the circle, with i = 0 on the aim. Speeds 200 and 130
        // make 16 bullets a volley.
        for (int i = 0; i < kRingShots; ++i) {
            for (int j = 0; j < kRingLayers; ++j) {
                owner->CreateMiddleShot(CentreX(), CentreY(), kRingSpeed - kRingSpeedStep * j,
                                        aim + static_cast<float>(i) * angles::kQuarterPi,
                                        bulletcolour::Green);
            }
        }
        owner->PlaySe(se::EnemyShot);
        --volleysLeft;
    }
    Animate(frameDelta);
}
