// The play scene's boss slot: placing, updating, drawing and emptying it,
// the boss's talk and the cue that starts the fight, and the field-wide
// services bosses call.
#include "boss/CBoss.h"
#include "effect/CEffect.h"
#include "enemy/CEnemy.h"
#include "enemy/CJikiShot.h"
#include "play/CShooting.h"
#include "script/CText.h"

void CShooting::PlaceBoss(CEnemy* newBoss) {
    DeleteBoss();
    boss = newBoss;
}

int CShooting::BossNameImage() const {
    const auto* slotBoss = dynamic_cast<const CBoss*>(boss);
    return slotBoss != nullptr ? slotBoss->NameImage() : bossName;
}

int CShooting::BossPortraitImage() const {
    const auto* slotBoss = dynamic_cast<const CBoss*>(boss);
    return slotBoss != nullptr ? slotBoss->PortraitImage() : stagePortrait;
}

void CShooting::UpdateBoss() {
    if (bossExploding) {
        StepBossDeath();
        return;
    }
    if (boss == nullptr) {
        return;
    }
    const float frameDelta = FrameDelta();
    boss->TickHitFlash(frameDelta);
    boss->Update(frameDelta);
}

void CShooting::DrawBoss() {
    if (boss != nullptr) {
        boss->Draw();
    }
}

void CShooting::DeleteBoss() {
    if (boss != nullptr) {
        boss->DismissEscorts();
    }
    delete boss;
    boss = nullptr;
    bossExploding = false;
    midStageBoss = false;
}

void CShooting::StartBossTalk() {
    // The stage's dialogue belongs to the boss at its end; one met on the way fights at once,
    // to the stage's own music.
    if (midStageBoss) {
        ArmBoss();
        return;
    }
    if (text->Begin()) {
        talking = 1;
        return;
    }
    // With no lines left nothing would ever give the cue.
    StartBossFight();
}

void CShooting::ResumeBossTalk() {
    if (text->Resume()) {
        talking = 1;
    }
}

void CShooting::StartBossFight() {
    PlayBossMusic();
    ArmBoss();
}

void CShooting::ArmBoss() {
    // A passage after the boss's defeat may carry a cue too: a boss that is gone or falling stays
    // so.
    if (boss != nullptr && !bossExploding) {
        boss->MakeVulnerable();
        boss->lifeBarShown = 1;
    }
}

void CShooting::ClearEnemyShots() {
    for (ObjectList<CJikiShot>* list : {&enemyShots, &signalShots}) {
        list->ForEach([this, list](CJikiShot* shot) {
            SpawnShotVanish(static_cast<int>(shot->x), static_cast<int>(shot->y));
            list->Remove(shot);
        });
    }
    bulletEffects.Clear();
}

void CShooting::SignalTimedShots(int code) {
    signalShots.ForEach([code](CJikiShot* shot) { shot->Signal(code); });
}
