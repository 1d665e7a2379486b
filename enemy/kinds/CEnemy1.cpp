/*
 * Moves an enemy along a stored heading that is aimed afresh as it crosses two heights, while a
 * separate timer fires a limited number of aimed shots.
 */
#include "enemy/kinds/CEnemy1.h"

#include "enemy/bullets/BulletLook.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kSlowLine = 81.0f;
constexpr int kSlowDown = 30;
constexpr float kSecondTurnLine = 260.0f;
constexpr int kShotSpeed = 250;
}  // namespace

void CEnemy1::Update(float frameDelta) {
    MoveAlong(moveAngle, frameDelta);
    if (phase == Entering) {
        if (y > kSlowLine) {
            // Happens once, as the phase changes in the same step; the new heading first counts in
            // the next frame's move.
            speed -= kSlowDown;
            moveAngle = TurnAim();
            phase = Turning;
        }
    } else if (phase == Turning) {
        if (y > kSecondTurnLine) {
            moveAngle = TurnAim();
            phase = Cruising;
        }
    }
    // Once the limit is reached, the timer is no longer advanced either.
    if (shotCount < shotLimit && Every(timerA, shotInterval, frameDelta)) {
        owner->CreateEnemyShot(CentreX(), CentreY(), kShotSpeed, Aim(), bulletcolour::Red);
        owner->PlaySe(se::EnemyShot);
        ++shotCount;
    }
    Animate(frameDelta);
}

// The casts drop the fraction, so an x of 100.7 aims from 100.
float CEnemyYukkuri1::TurnAim() const {
    return owner->AngleToPlayer(static_cast<float>(static_cast<int>(x)),
                                static_cast<float>(static_cast<int>(y)));
}
