// The boss-destroyed sequence: two seconds of explosions round the boss, its
// removal, and a second later the stage's clear. The play scene keeps its
// state (BossDeathState), so nothing touches the boss once it is gone.
#include "boss/BossDeathState.h"
#include "enemy/CEnemy.h"
#include "play/CShooting.h"
#include "play/stage/CShotText.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kTickSeconds = 0.1f;
constexpr int kBossGoneTick = 20;
constexpr int kStageClearTick = 30;
// Blast offsets are -63..63 px in each axis.
constexpr int kBlastSpread = 64;
constexpr int kFinalBlasts = 5;
constexpr float kLargeRingScale = 1.5f;
constexpr int kLargeRingAlpha = 250;

// An explosion somewhere round the boss centre, with a small ring when `ringed`.
void SpawnBlast(CShooting& play, bool ringed) {
    const int x = play.bossDeath->x + play.StageRandom() % kBlastSpread;
    const int y = play.bossDeath->y + play.StageRandom() % kBlastSpread;
    play.SpawnExplosion(x, y, play.bossDeath->style);
    if (ringed) {
        play.SpawnRing(x, y);
    }
}
}  // namespace

void CShooting::DefeatBoss(bool resetAlpha) {
    AddScore(boss->killScore);
    EndSpellCard(0);
    ++stageKills;
    ++totalKills;
    KillAllEnemies();
    StartBossDeath();
    if (resetAlpha) {
        boss->alpha = 255;
    }
}

void CShooting::DefeatBossByRevival() {
    if (boss == nullptr || bossExploding) {
        return;
    }
    boss->life = 0;
    StartBossDeath();
}

void CShooting::StartBossDeath() {
    if (boss == nullptr || bossExploding) {
        return;
    }
    // Ends the card a second time when a kill already ended it: that awards nothing.
    EndSpellCard(0);
    ReturnPlayerControl();
    bossExploding = true;
    *bossDeath = {0, 0.0f, boss->CentreX(), boss->CentreY(), boss->explosionKind};
}

void CShooting::StepBossDeath() {
    bossDeath->timer += FrameDelta();
    if (bossDeath->timer < kTickSeconds) {
        return;
    }
    bossDeath->timer = 0.0f;
    ++bossDeath->ticks;
    if (bossDeath->ticks < kBossGoneTick && bossDeath->ticks % 2 == 1) {
        SpawnBlast(*this, true);
        PlaySe(se::Destroyed);
    } else if (bossDeath->ticks == kBossGoneTick) {
        for (int i = 0; i < kFinalBlasts; ++i) {
            SpawnBlast(*this, false);
        }
        SpawnRingScaled(bossDeath->x, bossDeath->y, kLargeRingScale, kLargeRingAlpha);
        ClearEnemyShots();
        boss->DismissEscorts();
        delete boss;
        boss = nullptr;
        EndSpellBackground(0);
        PlaySe(se::BossDown);
    } else if (bossDeath->ticks == kStageClearTick) {
        bossExploding = false;
        if (midStageBoss) {
            midStageBoss = false;
            stageScript->Start();
        } else {
            StageCleared();
        }
    }
}
