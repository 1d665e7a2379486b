// The play scene's services on the enemy list: update and draw, the kill
// sequence every way of destroying an enemy shares, and the nearest-enemy
// search of homing shots.
#include <cstdint>

#include "enemy/CEnemy.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
// Kills by player shots fire the enemy's parting shots only in the second mode.
constexpr bool kPartingShotsByMode[] = {false, true, false, false, false};
constexpr int kModeCount = sizeof(kPartingShotsByMode) / sizeof(kPartingShotsByMode[0]);
// Squared: homing shots look no further than 700 pixels.
constexpr std::int64_t kNearestSearchLimit = 490000;

std::int64_t SquaredDistance(int ax, int ay, int bx, int by) {
    const std::int64_t dx = ax - bx;
    const std::int64_t dy = ay - by;
    return dx * dx + dy * dy;
}
}  // namespace

void CShooting::UpdateEnemies() {
    const float frameDelta = FrameDelta();
    enemies.ForEach([this, frameDelta](CEnemy* enemy) {
        enemy->TickHitFlash(frameDelta);
        enemy->Update(frameDelta);
        if (enemy->IsGone()) {
            enemies.Remove(enemy);
        }
    });
}

void CShooting::DrawEnemies() {
    enemies.ForEach([](CEnemy* enemy) { enemy->Draw(); });
}

void CShooting::KillEnemy(CEnemy* enemy, KillCause cause) {
    if (cause != FoundDead) {
        AddScore(enemy->killScore);
    }
    const int cx = enemy->CentreX();
    const int cy = enemy->CentreY();
    SpawnExplosion(cx, cy, enemy->explosionKind);
    DropItems(cx, cy, enemy->dropKind, enemy->dropCount);
    if (cause == KilledByShot && gameMode >= 0 && gameMode < kModeCount &&
        kPartingShotsByMode[gameMode]) {
        enemy->OnKilled();
    }
    enemies.Remove(enemy);
    ++stageKills;
    ++totalKills;
    PlaySe(se::Destroyed);
}

void CShooting::ProcessDeadEnemies() {
    enemies.ForEach([this](CEnemy* enemy) {
        if (enemy->life <= 0) {
            KillEnemy(enemy, FoundDead);
        }
    });
}

void CShooting::KillAllEnemies() {
    enemies.ForEach([this](CEnemy* enemy) {
        enemy->life = 0;
        SpawnExplosion(enemy->CentreX(), enemy->CentreY(), enemy->explosionKind);
        enemies.Remove(enemy);
    });
}

CEnemy* CShooting::NearestEnemy(int px, int py) {
    CEnemy* nearest = nullptr;
    std::int64_t best = kNearestSearchLimit;
    enemies.ForEach([&](CEnemy* enemy) {
        if (enemy->invincible) {
            return;
        }
        const std::int64_t distance = SquaredDistance(enemy->CentreX(), enemy->CentreY(), px, py);
        if (distance < best) {
            best = distance;
            nearest = enemy;
        }
    });
    if (boss != nullptr && boss->life > 0 && !boss->invincible &&
        !(boss->bombProof && BombRunning()) &&
        SquaredDistance(boss->CentreX(), boss->CentreY(), px, py) < best) {
        nearest = boss;
    }
    return nearest;
}
