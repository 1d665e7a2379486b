#include "enemy/subbosses/CEnemySubBoss1.h"

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kCycleLength = 3;
// An eighth of a half turn between the directions of a fan.
constexpr float kFanStep = 0.3926991f;
constexpr float kHalfStep = 0.5f;
constexpr int kBaseSpeed = 150;
// The third volley of a cycle is the slow, split one.
constexpr int kSplitSlowdown = 70;
constexpr int kLayerGain = 50;
}  // namespace

void CEnemySubBoss1::Arrive() {
    phase = Standing;
    cycle = 0;
}

void CEnemySubBoss1::Stand(float frameDelta) {
    if (!Every(timerA, shotInterval, frameDelta)) {
        return;
    }
    const float aim = AimFrom(MuzzleX(), MuzzleY());
    const int split = cycle / 2;
    const int lastDirection = (cycle + 1) / 2 + 1;
    for (int i = -1; i <= lastDirection; ++i) {
        const float angle =
            aim + (static_cast<float>(i) - kHalfStep * static_cast<float>(split)) * kFanStep;
        for (int j = 0; j <= patternRow; ++j) {
            owner->CreateEnemyShot(MuzzleX(), MuzzleY(),
                                   kBaseSpeed - kSplitSlowdown * split + kLayerGain * j, angle,
                                   bulletcolour::Red);
        }
    }
    owner->PlaySe(se::EnemyShot);
    cycle = (cycle + 1) % kCycleLength;
}
