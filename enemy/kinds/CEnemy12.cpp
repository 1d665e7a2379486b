/*
 * Flies along its heading and, while shotCount is below shotLimit, lets timerA release aimed
 * volleys. Each volley takes a fresh aim and resets shotInterval, so the starting interval delays
 * only the first.
 */
#include "enemy/kinds/CEnemy12.h"

#include "enemy/bullets/BulletLook.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kModeGain = 50;
constexpr int kVolleyGain = 40;
constexpr int kLayerDrop = 20;
constexpr int kLayerDropPerVolley = 4;
constexpr int kBaseSpeed = 100;
// After the first volley the others follow this close.
constexpr float kFollowInterval = 0.03f;
constexpr int kDrawnCell = 50;
}  // namespace

void CEnemy12::Update(float frameDelta) {
    MoveAlong(moveAngle, frameDelta);
    if (shotCount < shotLimit && Every(timerA, shotInterval, frameDelta)) {
        const float aim = Aim();
        for (int i = 0; i <= patternRow; ++i) {
            // Later volleys are faster and their layers spread wider. With patternRow 2 the first
            // volley has speeds 200, 180 and 160, the second 240, 216 and 192.
            const int layerSpeed = kModeGain * patternRow + kVolleyGain * shotCount -
                                   (kLayerDropPerVolley * shotCount + kLayerDrop) * i + kBaseSpeed;
            owner->CreateMiddleShot(CentreX(), CentreY(), layerSpeed, aim, bulletcolour::White);
        }
        owner->PlaySe(se::EnemyShot2);
        ++shotCount;
        shotInterval = kFollowInterval;
    }
    Animate(frameDelta);
}

void CEnemy12::Draw() {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawOffsetCell(kDrawnCell, kDrawnCell);
    SetBlendMode(BlendMode::None, 100);
}
