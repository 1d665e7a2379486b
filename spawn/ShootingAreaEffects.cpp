// Area damage and area bullet cancel: what a bomb (and its bursts) does to
// everything within its radius while it runs.
#include <cmath>

#include "effect/CEffect.h"
#include "enemy/CEnemy.h"
#include "enemy/CJikiShot.h"
#include "play/CShooting.h"

namespace {
// Callers give the radius as a factor of this, so 0.5 means 70 pixels.
constexpr float kRadiusUnit = 140.0f;
constexpr int kAreaHitScore = 10;
constexpr int kSparkSpread = 20;
constexpr int kSparkStyle = 0;

// The comparison is strict: a point exactly on the circle is outside, and a radius of zero
// contains nothing.
bool Within(int px, int py, int cx, int cy, float radius) {
    const float dx = static_cast<float>(px - cx);
    const float dy = static_cast<float>(py - cy);
    return std::sqrt(dx * dx + dy * dy) < radius;
}
}  // namespace

// Only the target's centre counts, not its outline. Each call damages everything in range once, so
// repeated calls during a bomb add up.
void CShooting::AreaDamage(int cx, int cy, float radiusFactor, int damage) {
    if (!BombRunning()) {
        return;
    }
    const float radius = radiusFactor * kRadiusUnit;
    // Returns true only when this damage used up the target's life. The score and the spark come
    // with every hit, including the last.
    const auto hit = [&](CEnemy* target) {
        const int ex = target->CentreX();
        const int ey = target->CentreY();
        if (!Within(ex, ey, cx, cy, radius)) {
            return false;
        }
        target->Damage(damage);
        AddScoreRaw(kAreaHitScore);
        // Drawn before the call because C++ leaves the order of argument evaluation open; this way
        // the y draw always precedes the x draw.
        const int sparkY = ey + StageRandom() % kSparkSpread;
        SpawnHitSpark(ex + StageRandom() % kSparkSpread, sparkY, kSparkStyle);
        if (target->life >= 1) {
            target->StartHitFlash();
            return false;
        }
        return true;
    };
    enemies.ForEach([&](CEnemy* enemy) {
        // The invincible test comes first, so such enemies give no score or spark either.
        if (!enemy->invincible && hit(enemy)) {
            KillEnemy(enemy, KilledByArea);
        }
    });
    if (boss != nullptr && boss->life > 0 && !boss->bombProof && !boss->invincible && hit(boss)) {
        DefeatBoss(true);
    }
}

// Bullets from both lists turn into score items, while bullet effects just vanish without a
// reward.
void CShooting::AreaCancel(int cx, int cy, float radiusFactor) {
    if (!BombRunning()) {
        return;
    }
    const float radius = radiusFactor * kRadiusUnit;
    for (ObjectList<CJikiShot>* list : {&enemyShots, &signalShots}) {
        list->ForEach([&](CJikiShot* bullet) {
            const int bx = static_cast<int>(bullet->x);
            const int by = static_cast<int>(bullet->y);
            if (Within(bx, by, cx, cy, radius)) {
                CreateScoreUpS(bx, by);
                list->Remove(bullet);
            }
        });
    }
    bulletEffects.ForEach([&](CEffect* effect) {
        const int ex = static_cast<int>(effect->x);
        const int ey = static_cast<int>(effect->y);
        if (Within(ex, ey, cx, cy, radius)) {
            SpawnShotVanish(ex, ey);
            bulletEffects.Remove(effect);
        }
    });
}
