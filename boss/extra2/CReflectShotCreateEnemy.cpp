/*
 * Moves a point sideways and turns elapsed time into bullets: Update first slides x, then, once
 * timerA fills a period, drops a shot from the new position. The base class gets image -1 and Draw
 * is empty, so nothing shows.
 */
#include "boss/extra2/CReflectShotCreateEnemy.h"

#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"

namespace {
constexpr int kCell = 4;
// It is only a point the bullets come from: nothing can touch it.
constexpr HitRect kNoBody{-800, -800, -799, -799};
constexpr int kLife = 460000;
constexpr int kDropBelow = 5;
constexpr int kDropSpeed = 200;
constexpr float kGoneLeft = 30.0f;
constexpr float kGoneRight = 418.0f;
}  // namespace

CReflectShotCreateEnemy::CReflectShotCreateEnemy(CShooting* sceneOwner, int left, int top,
                                                 int slideSpeed, int way, float dropPeriod,
                                                 int bounceMode)
    : CEnemy(sceneOwner, -1, kCell, kCell, left, top, kNoBody, 0, 0, 0),
      direction(way),
      period(dropPeriod),
      mode(bounceMode) {
    life = kLife;
    maxLife = kLife;
    killScore = 0;
    invincible = true;
    speed = slideSpeed;
    // From zero, the first drop waits a full period, whatever the timer held before.
    timerA = 0.0f;
}

void CReflectShotCreateEnemy::Update(float frameDelta) {
    x += static_cast<float>(direction * speed) * frameDelta;
    if (Every(timerA, period, frameDelta)) {
        owner->CreateBottomReflectShot(static_cast<int>(x), static_cast<int>(y) + kDropBelow,
                                       kDropSpeed, angles::kDown, mode, bulletcolour::Red);
    }
}

bool CReflectShotCreateEnemy::IsGone() {
    // Checks both sides whatever the direction, so a start outside 30 to 418 counts as gone at
    // once.
    return x > kGoneRight || x < kGoneLeft;
}
