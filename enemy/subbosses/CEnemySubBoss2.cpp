/*
 * Waits a second after the descent, then fires on a tick of shotInterval. Both stages run on
 * timerA, and shotCount counts ticks rather than bullets, so that one counter measures the burst
 * and the silence.
 */
#include "enemy/subbosses/CEnemySubBoss2.h"

#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kSettleTime = 1.0f;
constexpr int kBurstBase = 7;
constexpr int kBurstPerMode = 3;
// Ticks of a burst and of the silence after it.
constexpr int kSilentTicks = 8;
constexpr int kBaseSpeed = 180;
constexpr int kSpeedPerMode = 40;
// The weave starts at a random phase of 2..358 degrees.
constexpr int kPhaseSpread = 179;
// Random can be negative, so the remainder is -178 to 178 and the sum stays positive.
constexpr int kPhaseMiddle = 180;
}  // namespace

void CEnemySubBoss2::Stand(float frameDelta) {
    if (phase == Settling) {
        if (Every(timerA, kSettleTime, frameDelta)) {
            phase = Standing;
            shotCount = 0;
        }
    } else if (Every(timerA, shotInterval, frameDelta)) {
        Tick();
    }
}

void CEnemySubBoss2::Tick() {
    const int burst = kBurstPerMode * patternRow + kBurstBase;
    if (shotCount < burst) {
        const int r = owner->Random();
        owner->CreateSinShot(MuzzleX(), MuzzleY(), kSpeedPerMode * patternRow + kBaseSpeed,
                             AimFrom(MuzzleX(), MuzzleY()),
                             static_cast<float>(r % kPhaseSpread + kPhaseMiddle) * angles::kDegree,
                             bulletcolour::Red);
        owner->PlaySe(se::EnemyShot);
    }
    // The count goes up on silent ticks too. With patternRow 0, ticks 0 to 6 fire, 7 to 14 are
    // silent, and the fifteenth wraps to 0.
    if (++shotCount >= burst + kSilentTicks) {
        shotCount = 0;
    }
}
