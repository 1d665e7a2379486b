/*
 * Waits once, then alternates dashes with stops, taking the heading only as a dash begins, so a
 * dash does not bend after the player. timerA paces every phase.
 */
#include "enemy/kinds/CEnemy5.h"

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kFirstWait = 0.3f;
constexpr float kDashTime = 0.4f;
constexpr float kBurstDashExtra = 0.15f;
constexpr float kStopTick = 0.06f;
constexpr int kStopTicks = 5;
constexpr int kBurstShots = 5;
constexpr int kShotSpeed = 250;
constexpr int kShotSpreadDegrees = 7;
}  // namespace

void CEnemy5::Update(float frameDelta) {
    if (phase == Waiting) {
        if (Every(timerA, kFirstWait, frameDelta)) {
            moveAngle = Aim();
            phase = Dashing;
        }
    } else if (phase == Dashing) {
        MoveAlong(moveAngle, frameDelta);
        // Burst 0 dashes for 0.4 s, burst 1 for 0.55 s.
        if (Every(timerA, static_cast<float>(burst) * kBurstDashExtra + kDashTime, frameDelta)) {
            phase = Stopped;
        }
    } else if (phase == Stopped) {
        if (Every(timerA, kStopTick, frameDelta)) {
            if (burst == 1 && shotCount < kBurstShots) {
                const int r = owner->Random();
                // For r = 10 the remainder is 3, so the shot leans 3 degrees off straight down.
                const float angle =
                    angles::kHalfPi + static_cast<float>(r % kShotSpreadDegrees) * angles::kDegree;
                owner->CreateMiddleShot(CentreX(), CentreY(), kShotSpeed, angle,
                                        bulletcolour::Blue);
                owner->PlaySe(se::EnemyShot);
            }
            ++shotCount;
            // shotCount counts stop ticks, fired or not. Burst 1 stops for 6 ticks but fires on
            // the first 5.
            if (shotCount >= burst + kStopTicks) {
                moveAngle = Aim();
                shotCount = 0;
                phase = Dashing;
            }
        }
    }
    Animate(frameDelta);
}
