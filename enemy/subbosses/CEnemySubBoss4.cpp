/*
 * Moves a sub-boss to and fro between two ends and fires one attack per traverse. Step calls
 * whichever member function the step field selects: first the setup, which hands over to the
 * shuttle, then the shuttle itself. On a leg the shuttle runs the attack its table cell names and
 * then moves; at an end it rests and turns round without firing. The attacks all pace themselves
 * through NextVolley, so they share shotCount and timerA, which are cleared on arrival.
 */
#include "enemy/subbosses/CEnemySubBoss4.h"

#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kLeftEnd = 100;
constexpr int kRightEnd = 314;
constexpr int kShuttleY = 111;
constexpr float kRestTime = 1.2f;
enum SheetRow { StillRow = 0, RightRow = 1, LeftRow = 2 };

constexpr int kRainVolleys = 4;
constexpr float kRainTick = 0.18f;
constexpr int kRainModeGain = 20;
constexpr int kRainSpeed = 300;
constexpr int kRainLayerDrop = 120;

constexpr int kFanVolleys = 4;
constexpr float kFanTick = 0.18f;
constexpr int kFanFirst = -1;
constexpr int kFanLast = 2;
constexpr float kFanHalfStep = 0.5f;
constexpr float kFanStep = angles::kTwelfthPi;
constexpr int kFanModeGain = 50;
constexpr int kFanSpeed = 200;
constexpr int kFanLayerDrop = 80;

constexpr int kGuidedVolleys = 10;
constexpr float kGuidedTick = 0.1f;
constexpr int kGuidedSpeed = 200;

constexpr int kLaserVolleys = 5;
constexpr float kLaserTick = 0.145f;
constexpr float kLaserDelay = 0.5f;
constexpr float kLaserHold = 0.1f;
constexpr int kLaserFadeRate = 400;
}  // namespace

void CEnemySubBoss4::Step(float frameDelta) {
    (this->*actions[step])(frameDelta);
}

// Runs once, since it ends by pointing step at the shuttle. The frame time goes unused but keeps
// the signature that the actions table needs.
void CEnemySubBoss4::StartShuttle(float) {
    timerC = 0.0f;
    if (side == 1) {
        SetTarget(kRightEnd, kShuttleY);
        subState = ToRight;
        frameY = RightRow;
    } else {
        SetTarget(kLeftEnd, kShuttleY);
        subState = ToLeft;
        frameY = LeftRow;
    }
    // A signed remainder: rows 1, 2 or 3.
    actionRow = 2 + owner->Random() % 2;
    // Every row of the table starts with attack 0, so the first traverse is rain whichever row was
    // drawn.
    actionCol = 0;
    shotCount = 0;
    step = Shuttle;
}

void CEnemySubBoss4::RunShuttle(float frameDelta) {
    switch (subState) {
        case ToRight:
        case ToLeft:
            (this->*actions[Rain + kAttackTable[actionRow][actionCol]])(frameDelta);
            if (MoveToTarget(frameDelta)) {
                // Each rest follows its leg in the enum: ToRight (0) becomes RestingRight (1),
                // ToLeft (2) becomes RestingLeft (3).
                ++subState;
                actionCol = (actionCol + 1) % kAttackColumns;
                // Without this the next attack would find its volleys already spent and stay
                // silent.
                shotCount = 0;
                timerA = 0.0f;
                frameY = StillRow;
            }
            break;
        case RestingRight:
            Rest(ToLeft, kLeftEnd, LeftRow, frameDelta);
            break;
        case RestingLeft:
            Rest(ToRight, kRightEnd, RightRow, frameDelta);
            break;
        default:
            break;
    }
    Animate(frameDelta);
}

void CEnemySubBoss4::Rest(int nextLeg, int endX, int row, float frameDelta) {
    timerC += frameDelta;
    if (timerC > kRestTime) {
        timerC = 0.0f;
        subState = nextLeg;
        // The new leg keeps the present height, cut to a whole number, so only x has a real
        // distance to cover.
        SetTarget(endX, static_cast<int>(y));
        frameY = row;
    }
}

// Once the count is reached, Every is no longer called. The volley is counted before it is fired,
// so a caller that gets true must fire it.
bool CEnemySubBoss4::NextVolley(int count, float period, float frameDelta) {
    if (shotCount >= count || !Every(timerA, period, frameDelta)) {
        return false;
    }
    ++shotCount;
    return true;
}

void CEnemySubBoss4::RainDown(float frameDelta) {
    if (!NextVolley(kRainVolleys, kRainTick, frameDelta)) {
        return;
    }
    Layers(kRainModeGain, kRainSpeed, kRainLayerDrop, [&](int layerSpeed) {
        owner->CreateEnemyShot(MuzzleX(), MuzzleY(), layerSpeed, angles::kDown, bulletcolour::Red);
    });
    owner->PlaySe(se::EnemyShot);
}

void CEnemySubBoss4::FanThenAim(float frameDelta) {
    if (!NextVolley(kFanVolleys, kFanTick, frameDelta)) {
        return;
    }
    // The first layer's fan points down, the later layers' fans at the player.
    float heading = angles::kDown;
    // The heading is captured by reference, so the aim taken at the end of one layer turns the fan
    // of the next.
    Layers(kFanModeGain, kFanSpeed, kFanLayerDrop, [&](int layerSpeed) {
        // With j from -1 to 2 the offsets are -1.5, -0.5, 0.5 and 1.5 steps, so the four bullets
        // straddle the heading and none flies along it.
        for (int j = kFanFirst; j <= kFanLast; ++j) {
            owner->CreateEnemyShot(MuzzleX(), MuzzleY(), layerSpeed,
                                   heading + (static_cast<float>(j) - kFanHalfStep) * kFanStep,
                                   bulletcolour::Red);
        }
        heading = AimFrom(MuzzleX(), MuzzleY());
        owner->CreateEnemyShot(MuzzleX(), MuzzleY(), layerSpeed, heading, bulletcolour::Red);
    });
    owner->PlaySe(se::EnemyShot);
}

void CEnemySubBoss4::HomeIn(float frameDelta) {
    if (!NextVolley(kGuidedVolleys, kGuidedTick, frameDelta)) {
        return;
    }
    const float aim = AimFrom(MuzzleX(), MuzzleY());
    if (patternRow != 0) {
        owner->CreateGuidedBullet2(MuzzleX(), MuzzleY(), kGuidedSpeed, aim, bulletcolour::Red);
    } else {
        owner->CreateGuidedBullet(MuzzleX(), MuzzleY(), kGuidedSpeed, aim, bulletcolour::Red);
    }
    owner->PlaySe(se::EnemyShot2);
}

// Each laser starts from where the muzzle is at that moment, so the boss's movement between
// volleys spaces them along the leg.
void CEnemySubBoss4::LaserRow(float frameDelta) {
    if (!NextVolley(kLaserVolleys, kLaserTick, frameDelta)) {
        return;
    }
    owner->CreateLaserTimed(MuzzleX(), MuzzleY(), kLaserDelay, kLaserHold, kLaserFadeRate);
    owner->PlaySe(se::Laser);
}
