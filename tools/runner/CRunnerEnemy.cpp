/*
 * Builds a simple enemy on top of CEnemy and adds it to the play's enemy list. The constructor
 * fills the inherited fields, and Update then moves it, fires on a timer and animates it.
 */
#include "tools/runner/CRunnerEnemy.h"

#include <cmath>

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"

namespace {
constexpr int kSprite = 24;
constexpr int kCell = 32;
constexpr HitRect kBody{11, 11, 21, 21};
constexpr int kDriftSpeed = 40;
constexpr float kSwayRate = 1.5f;
constexpr float kSwaySpeed = 60.0f;
constexpr float kFireInterval = 1.2f;
constexpr int kBulletSpeed = 150;
constexpr int kKillScore = 3000;

struct Drop {
    int kind;
    int count;
};
// Power, points, points with a large power item, a bomb.
constexpr Drop kDrops[] = {{1, 4}, {2, 4}, {6, 1}, {5, 1}};
constexpr int kDropCount = sizeof(kDrops) / sizeof(kDrops[0]);
}  // namespace

CRunnerEnemy::CRunnerEnemy(CShooting* sceneOwner, int left, int top, int hitPoints, int drop,
                           int count)
    : CEnemy(sceneOwner, sceneOwner->images->Get(kSprite), kCell, kCell, left, top, kBody,
             kEnemyShotMargin, drop, sceneOwner->gameMode) {
    life = hitPoints;
    maxLife = hitPoints;
    speed = kDriftSpeed;
    killScore = kKillScore;
    dropCount = count;
}

void CRunnerEnemy::Update(float frameDelta) {
    sway += kSwayRate * frameDelta;
    // The sine drives the speed, not the position: from phase 0 the enemy swings between its
    // starting x and about 80 to the right of it (2 * 60 / 1.5), once in about 4.2 seconds.
    x += std::sin(sway) * kSwaySpeed * frameDelta;
    y += static_cast<float>(speed) * frameDelta;
    timerA += frameDelta;
    if (timerA >= kFireInterval) {
        // Starting again from zero allows one shot per call at most, even after a very long frame.
        timerA = 0.0f;
        const int cx = CentreX();
        const int cy = CentreY();
        owner->CreateEnemyShot(cx, cy, kBulletSpeed,
                               owner->AngleToPlayer(static_cast<float>(cx), static_cast<float>(cy)),
                               bulletcolour::Blue);
    }
    Animate(frameDelta);
}

void PlaceRunnerEnemy(CShooting& play, int x, int y, int life, int index) {
    // Index 5 wraps to entry 1, four of kind 2; the index must not be negative.
    const Drop& drop = kDrops[index % kDropCount];
    play.enemies.Append(new CRunnerEnemy(&play, x, y, life, drop.kind, drop.count));
}
