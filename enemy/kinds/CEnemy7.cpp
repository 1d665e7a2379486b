/*
 * Goes through three phases in order without returning to one, so the volley fired on the change
 * to Leaving comes once. moveAngle holds the entry heading until that change overwrites it; the
 * entry heading must lead past the stand line in y, or the enemy never stands.
 */
#include "enemy/kinds/CEnemy7.h"

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kStandLine = 300.0f;
constexpr float kStandTime = 0.3f;
constexpr int kLeaveSlowDown = 50;
constexpr float kLeaveTilt = 0.5235988f;
constexpr int kLayerGain = 30;
constexpr int kLayerBase = 200;
constexpr int kLayerStep = 80;
}  // namespace

void CEnemy7::Update(float frameDelta) {
    if (phase == Entering) {
        MoveAlong(moveAngle, frameDelta);
        if (y > kStandLine) {
            // Standing adds to this timer directly, so it has to start from zero.
            timerA = 0.0f;
            phase = Standing;
        }
    } else if (phase == Standing) {
        timerA += frameDelta;
        if (timerA > kStandTime) {
            speed -= kLeaveSlowDown;
            // Up and away: -pi/3 for side +1, -2pi/3 for side -1.
            moveAngle = static_cast<float>(side) * kLeaveTilt - angles::kHalfPi;
            phase = Leaving;
            // Taken once, so all layers share it.
            const float aim = Aim();
            Layers(kLayerGain, kLayerBase, kLayerStep, [&](int layerSpeed) {
                owner->CreateEnemyShot(CentreX(), CentreY(), layerSpeed, aim, bulletcolour::Blue);
            });
            owner->PlaySe(se::EnemyShot);
        }
    } else {
        MoveAlong(moveAngle, frameDelta);
    }
    Animate(frameDelta);
}
