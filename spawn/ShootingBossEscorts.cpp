// The escorts bosses bring in: ordinary members of the enemy list that the
// boss never frees; they leave when it clears the field.
#include <algorithm>

#include "boss/extra1/CBossCF1Enemy.h"
#include "boss/extra1/CBossCF3Enemy.h"
#include "boss/extra2/CGattaiEnemy.h"
#include "boss/extra2/CReflectShotCreateEnemy.h"
#include "boss/extra2/CThickLaserEnemy.h"
#include "boss/stage3/CBoss3Enemy1.h"
#include "boss/stage4/CBoss4.h"
#include "boss/stage4/CBoss4Enemy1.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"
#include "spawn/SpawnRecipe.h"

namespace {
constexpr int kCF1EscortImage = 30;
constexpr int kCF3EscortImage = 22;
constexpr int kCF3EscortPairs = 7;
constexpr int kCF3SoundingPair = 1;
constexpr int kGattaiImage = 33;
constexpr int kThickLaserBullet = 49;
// The stage-3 boss's turrets.
constexpr int kTurretSheet = 25;
constexpr int kTurretCell = 45;
constexpr int kTurretOffset = 7;
constexpr HitRect kTurretBody{17, 17, 27, 27};
constexpr int kTurretLife = 4000;
constexpr int kTurretSpeed = 250;
constexpr int kTurretKillScore = 50000;
constexpr float kFanInterval = 0.4f;
constexpr float kRingInterval = 0.8f;
constexpr float kRingIntervalPerMode = 0.2f;
// ApplyStats doesn't read the drop, the fourth value. A turret's drop comes from SpawnTurret's
// dropKind argument instead.
constexpr spawn::Stats kFanStats{kTurretLife, kTurretSpeed, kTurretKillScore, 0};
constexpr spawn::Stats kRingStats{kTurretLife, kTurretSpeed, kTurretKillScore, 0, 2};

constexpr int kBoss4EscortImage = 20;
constexpr float kBoss4EscortTimerStep = 0.2f;
constexpr float kBoss4EscortTimerJitter = 0.1f;
constexpr int kBoss4EscortJitterRange = 3;
// Its volleys have a row per five-stage mode; the other modes take the second.
constexpr int kBoss4EscortRows = 2;
}  // namespace

// The new enemy belongs to the enemy list, and the caller gets no pointer back.
void CShooting::SpawnBossCF1Enemy(int x, int y, int direction, int startState, int index) {
    enemies.Append(
        new CBossCF1Enemy(this, images->Get(kCF1EscortImage), x, y, direction, startState, index));
}

// All fourteen escorts start at (x, y) and get a post in the left or right column. The right posts
// sit 30 lower than the left ones. Pair 0 has speed 100 and posts (90, 81) and (358, 111); pair 6
// has speed 220 and posts (90, 441) and (358, 471).
void CShooting::SpawnBossCF3Escorts(int x, int y) {
    const int sheet = images->Get(kCF3EscortImage);
    for (int i = 0; i < kCF3EscortPairs; ++i) {
        const int flightSpeed = 100 + 20 * i;
        const CBossCF3Enemy::Post left{90, 81 + 60 * i, 0.0f, 0.06f, angles::kPi / 8.0f};
        const CBossCF3Enemy::Post right{358, 111 + 60 * i, angles::kPi, 0.08f, angles::kPi / 6.0f};
        // The last argument is true for just one escort, the left one of pair 1.
        enemies.Append(
            new CBossCF3Enemy(this, sheet, x, y, flightSpeed, left, i == kCF3SoundingPair));
        enemies.Append(new CBossCF3Enemy(this, sheet, x, y, flightSpeed, right, false));
    }
}

void CShooting::SpawnGattai(int x, int y, int speed, int formX, int formY, float hold) {
    enemies.Append(
        new CGattaiEnemy(this, images->Get(kGattaiImage), x, y, speed, formX, formY, hold));
}

void CShooting::SpawnReflectShotCreator(int x, int y, int speed, int direction, float period,
                                        int mode) {
    enemies.Append(new CReflectShotCreateEnemy(this, x, y, speed, direction, period, mode));
}

void CShooting::SpawnThickLaser(int x, int y) {
    // The picture comes from the bullet images, not from the enemy images the other escorts use.
    enemies.Append(new CThickLaserEnemy(this, bulletImages->Get(kThickLaserBullet), x, y));
}

// Creates the turret, fills in its style, commander and slot, and only then adds it to the list.
// The returned pointer doesn't carry ownership: it is good only while the turret stays in the
// list.
CEnemy* CShooting::SpawnTurret(int style, int x, int y, int dropKind, CEnemy* commander, int slot) {
    auto* turret = new CBoss3Enemy1(this, images->Get(kTurretSheet), kTurretCell, kTurretCell,
                                    x - kTurretOffset, y - kTurretOffset, kTurretBody,
                                    CEnemy::kEnemyShotMargin, dropKind, gameMode);
    // A style other than RingStyle gives a fan turret, so an unknown value still yields a complete
    // set of stats, row and interval.
    const bool rings = style == CBoss3Enemy1::RingStyle;
    // The sheet's second row shows the ring turret.
    spawn::ApplyStats(*turret, rings ? kRingStats : kFanStats, rings ? 1 : 0);
    turret->alpha = 0;
    turret->boss = ObjectRef<CEnemy>(commander);
    turret->slot = slot;
    turret->turretStyle = rings ? CBoss3Enemy1::RingStyle : CBoss3Enemy1::FanStyle;
    // The ring interval grows with the mode, from 0.8 in mode 0 to 1.0 in mode 1 and 1.2 in mode
    // 2. The fan interval is 0.4 in every mode.
    turret->shotInterval =
        rings ? kRingInterval + kRingIntervalPerMode * static_cast<float>(gameMode) : kFanInterval;
    enemies.Append(turret);
    return turret;
}

ObjectRef<CEnemy> CShooting::SpawnBoss4Escort(int x, int y, CBoss4* leader, int slot) {
    // Mode 0 gives row 0 and modes from 1 up give row 1; a negative mode is also held at row 0.
    const int row = std::clamp(gameMode, 0, kBoss4EscortRows - 1);
    auto* escort =
        new CBoss4Enemy1(this, images->Get(kBoss4EscortImage + slot), x, y, leader, slot, row);
    // Staggers the escorts by slot with a little chance added: slot 0 starts at 0.2 to 0.4 and
    // slot 3 at 0.8 to 1.0. Set after construction so that it replaces whatever timerA held.
    escort->timerA =
        kBoss4EscortTimerStep * static_cast<float>(slot) + kBoss4EscortTimerStep +
        kBoss4EscortTimerJitter * static_cast<float>(Random() % kBoss4EscortJitterRange);
    enemies.Append(escort);
    // Hands the boss a reference object, where SpawnTurret returns a bare pointer.
    return escort->Ref();
}
