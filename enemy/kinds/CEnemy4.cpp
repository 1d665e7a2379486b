/*
 * Moves every frame and, while pattern is armed, waits on timerA for its volley. Aim and centre
 * are read once, so the layers share them.
 */
#include "enemy/kinds/CEnemy4.h"

#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"

namespace {
constexpr int kLayerGain = 20;
constexpr int kLayerBase = 180;
constexpr int kLayerStep = 70;
constexpr float kPairHalfAngle = angles::kTwelfthPi;
}  // namespace

void CEnemy4::Update(float frameDelta) {
    MoveAlong(moveAngle, frameDelta);
    const bool armed = pattern == AimedLayers || pattern == AimedPairs;
    if (armed && Every(timerA, shotInterval, frameDelta)) {
        const float aim = Aim();
        const int cx = CentreX();
        const int cy = CentreY();
        Layers(kLayerGain, kLayerBase, kLayerStep, [&](int layerSpeed) {
            if (pattern == AimedPairs) {
                // The pair straddles the aim by 15 degrees on each side, leaving the aimed line
                // itself open.
                owner->CreateEnemyShot(cx, cy, layerSpeed, aim - kPairHalfAngle, bulletcolour::Red);
                owner->CreateEnemyShot(cx, cy, layerSpeed, aim + kPairHalfAngle, bulletcolour::Red);
            } else {
                owner->CreateEnemyShot(cx, cy, layerSpeed, aim, bulletcolour::Red);
            }
        });
        // Set only after Layers returns, since the callback reads pattern to choose between pairs
        // and single bullets.
        pattern = Spent;
    }
    Animate(frameDelta);
}
