/*
 * Moves to its stand line, fires on timerA while standing, then moves off. shotCount both turns
 * the firing angle and ends the phase, so the full sweep needs it to start at zero.
 */
#include "enemy/kinds/CEnemy2.h"

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kStandLine = 120.0f;
constexpr int kStandSpeed = 100;
constexpr int kLastVolley = 7;
// The first volley points at 3/8 of a turn, each next one an eighth further.
constexpr int kFirstEighth = 3;
constexpr int kLayerGain = 30;
constexpr int kLayerBase = 200;
constexpr int kLayerStep = 80;
constexpr float kAnimationPeriod = 0.1f;
}  // namespace

void CEnemy2::Update(float frameDelta) {
    using namespace angles;
    if (phase == Entering) {
        MoveAlong(moveAngle, frameDelta);
        if (y > kStandLine) {
            speed = kStandSpeed;
            phase = Firing;
        }
    } else if (phase == Firing) {
        if (Every(timerA, volleyInterval, frameDelta)) {
            // The angle is not wrapped: shotCount 0 gives 135 degrees and 7 gives 450, the same
            // direction as 90.
            const float angle = static_cast<float>(shotCount + kFirstEighth) * kQuarterPi;
            Layers(kLayerGain, kLayerBase, kLayerStep, [&](int layerSpeed) {
                owner->CreateEnemyShot(CentreX(), CentreY(), layerSpeed, angle, bulletcolour::Red);
            });
            owner->PlaySe(se::EnemyShot);
            ++shotCount;
            // Tested after the increment, so volleys 0 to 7 are all fired.
            if (shotCount > kLastVolley) {
                // Side 1 leaves at 135 degrees, down and left; side -1 at 45, down and right.
                moveAngle = static_cast<float>(side) * kQuarterPi + kHalfPi;
                phase = Leaving;
            }
        }
    } else {
        MoveAlong(moveAngle, frameDelta);
    }
    Animate(frameDelta);
}

void CEnemy2::Animate(float frameDelta) {
    AnimateCells(frameDelta, kAnimationPeriod);
}
