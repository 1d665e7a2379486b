/*
 * Re-aims before every move, so the path bends with the player, and fires at most once, as nothing
 * here returns to Armed.
 */
#include "enemy/kinds/CEnemy9.h"

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"

namespace {
constexpr int kLayerGain = 30;
constexpr int kLayerBase = 180;
constexpr int kLayerStep = 70;
}  // namespace

void CEnemy9::Update(float frameDelta) {
    moveAngle = Aim();
    MoveAlong(moveAngle, frameDelta);
    if (phase == Armed && Every(timerA, shotInterval, frameDelta)) {
        // Aimed again because the move above changed the position.
        const float aim = Aim();
        Layers(kLayerGain, kLayerBase, kLayerStep, [&](int layerSpeed) {
            owner->CreateEnemyShot(CentreX(), CentreY(), layerSpeed, aim, bulletcolour::Red);
        });
        phase = Chasing;
    }
    Animate(frameDelta);
}
