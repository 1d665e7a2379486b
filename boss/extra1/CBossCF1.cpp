/*
 * Fights one boss through six phase operations that run in table order. The entry starts the talk
 * and sets the first attack itself; the next four phases each watch life and call ChangePhase at
 * their threshold, which leads to a flight to the declaration point. Arrived ends that flight, and
 * the phase then declares its card or, in the second plain attack, only pauses. The last phase has
 * no threshold and adds volleys as life falls.
 */
#include "boss/extra1/CBossCF1.h"

#include <cmath>

#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kFrame = 64;
constexpr HitRect kBody{22, 22, 42, 42};
constexpr int kKillScore = 50000;
constexpr int kAnimationCells = 3;
constexpr int kSheetImage = 67;
constexpr int kNameImage = 69;
constexpr int kPortraitImage = 71;

constexpr float kEntryLine = 111.0f;
constexpr int kDeclarationX = 200;
constexpr int kDeclarationY = 60;
constexpr int kWanderStep = 40;
constexpr int kWanderRow = 120;
constexpr int kReseed = 40;
constexpr int kFightSpeed = 100;
constexpr float kStandPause = 1.5f;

constexpr float kRingPeriod = 1.0f;
constexpr int kRingDirections = 30;

constexpr float kRisePeriod = 1.2f;
constexpr int kRiseColumns = 11;
constexpr int kRiseLeft = 75;
constexpr int kRiseStep = 30;
constexpr int kRiseY = 400;
constexpr int kLightSpeed = 320;

constexpr int kCounterRingDirections = 10;
constexpr float kCounterRingPeriod = 0.25f;
constexpr int kBrakeAccel = 200;

constexpr float kEmitterPeriod = 0.1f;
constexpr int kEmitterRadius = 200;
constexpr int kFieldCentreX = 224;
constexpr int kFieldCentreY = 240;
constexpr int kAimedRingLife = 30000;
constexpr int kFanLife = 19999;

struct Wisp {
    int x;
    int y;
    int direction;
    int startState;
};
// The points repeat the corner constants of CBossCF1Enemy.cpp, and the start state has to suit the
// corner: 1 for the top pair, 3 for the bottom pair. One diagonal pair circles clockwise on
// screen, the other counter-clockwise.
constexpr Wisp kWisps[] = {
    {80, 71, 1, 1},
    {338, 71, -1, 1},
    {80, 380, -1, 3},
    {338, 380, 1, 3},
};

// (r mod 360) degrees from the pattern generator.
float RandomTurn(CShooting& play) {
    return static_cast<float>(play.Random() % 360) * angles::kDegree;
}

}  // namespace

// `phase` indexes this row, so the cells must keep the order of PhaseColumn, which is also the
// order of the fight.
const CBoss::PhaseOp CBossCF1::kPhaseCells[Columns] = {
    Phase(&CBossCF1::EntryPhase),         Phase(&CBossCF1::DoubleRingPhase),
    Phase(&CBossCF1::RisingBulletsPhase), Phase(&CBossCF1::CirclingWispsPhase),
    Phase(&CBossCF1::CounterRingsPhase),  Phase(&CBossCF1::OrbitingEmitterPhase),
};

// The last argument is ignored: the table has a single row, so 0 is passed on instead.
CBossCF1::CBossCF1(CShooting* sceneOwner, int pointX, int pointY, int)
    : CBoss(sceneOwner, sceneOwner->images->Get(kSheetImage),
            {kFrame,
             kFrame,
             kBody,
             kLife,
             kKillScore,
             Entry,
             kAnimationCells,
             {kPhaseCells, 1, Columns}},
            pointX, pointY, 0) {
    UseOwnPictures(kNameImage, kPortraitImage);
}

void CBossCF1::Draw() {
    DrawSheetCell(0);
}

// Clearing the flight sub-state makes this true for one frame per flight, so the declarations and
// spawns that hang on it happen once; the zeroed subTimer gives the following Wander its full
// wait.
bool CBossCF1::Arrived(float frameDelta) {
    if (subState != FlyingToDeclaration || !MoveToPoint(frameDelta, kDeclarationX, kDeclarationY)) {
        return false;
    }
    subState = 0;
    subTimer = 0.0f;
    return true;
}

void CBossCF1::EntryPhase(float frameDelta) {
    if (!Descend(frameDelta, kEntryLine)) {
        return;
    }
    owner->StartBossTalk();
    phase = DoubleRing;
    speed = kFightSpeed;
    subState = 0;
    subTimer = 0.0f;
}

void CBossCF1::DoubleRingPhase(float frameDelta) {
    Wander(frameDelta, 2.0f, kWanderStep, 3, kWanderRow);
    if (Every(timerA, kRingPeriod, frameDelta)) {
        const float aim = Aim();
        for (int i = 0; i < kRingDirections; ++i) {
            // The directions are 12 degrees apart, the first straight at the player; speeds 200
            // and 120 split each volley into two rings.
            const float angle = aim + static_cast<float>(i) * angles::kFullTurn / kRingDirections;
            owner->CreateMiddleShot(CentreX(), CentreY(), 200, angle, bulletcolour::Blue);
            owner->CreateEnemyShot(CentreX(), CentreY(), 120, angle, bulletcolour::Blue);
        }
        owner->PlaySe(se::RingBurst);
    }
    // A hit that overshoots the threshold still counts, and one that passes several thresholds
    // skips no phase, since each tests only its own.
    if (life <= kDoubleRingEnd) {
        ChangePhase({false, false, false, 0, kReseed});
    }
}

void CBossCF1::RisingBulletsPhase(float frameDelta) {
    if (Arrived(frameDelta)) {
        owner->SpawnBaseLight(38, kRiseY, kLightSpeed, 1);
        owner->SpawnBaseLight(410, kRiseY, kLightSpeed, -1);
        DeclareSpellCard(12, 1000000);
    } else {
        Wander(frameDelta, 4.0f, kWanderStep, 3, kWanderRow);
    }
    // The bullets rise from the start, even while she still flies to her point.
    if (Every(timerA, kRisePeriod, frameDelta)) {
        for (int i = 0; i < kRiseColumns; ++i) {
            for (int j = 0; j < 2; ++j) {
                // Columns stand at x = 75, 105 and so on to 375, each with a pair at -80 and -280,
                // so the second bullet pulls ahead.
                owner->CreateBlueFallShot(kRiseLeft + kRiseStep * i, kRiseY, -80 - 200 * j);
            }
        }
        owner->PlaySe(se::RingBurst);
    }
    if (life <= kRisingBulletsEnd) {
        ChangePhase({false, true, true, 0, kReseed});
    }
}

void CBossCF1::CirclingWispsPhase(float frameDelta) {
    if (Arrived(frameDelta)) {
        for (int k = 0; k < 4; ++k) {
            const Wisp& wisp = kWisps[k];
            owner->SpawnBossCF1Enemy(wisp.x, wisp.y, wisp.direction, wisp.startState, k);
        }
        DeclareSpellCard(13, 1200000);
    } else {
        Wander(frameDelta, 4.0f, kWanderStep, 3, kWanderRow);
    }
    if (life <= kCirclingWispsEnd) {
        // Enemies are killed here because the wisps would otherwise go on circling into the next
        // attack.
        ChangePhase({true, true, true, 0, kReseed});
    }
}

void CBossCF1::CounterRingsPhase(float frameDelta) {
    if (Arrived(frameDelta)) {
        Pause(kStandPause, false);
        speed = kFightSpeed;
        spinAngle = RandomTurn(*owner);
    } else {
        Wander(frameDelta, 3.0f, kWanderStep, 2, kWanderRow);
    }
    spinAngle = angles::WrapTurnOnce(spinAngle + 0.5f * frameDelta);
    if (Every(timerA, kCounterRingPeriod, frameDelta)) {
        for (int i = 0; i < kCounterRingDirections; ++i) {
            const float angle = static_cast<float>(i) * angles::kPi / 5.0f;
            // The two rings turn against each other: at a spin of 10 degrees one has bullets at
            // 10, 46, ... and the other at -10, 26, .... They coincide when the spin is a multiple
            // of 18 degrees.
            owner->CreateBrakeShot(CentreX(), CentreY(), kBrakeAccel, angle + spinAngle, 0);
            owner->CreateBrakeShot(CentreX(), CentreY(), kBrakeAccel, angle - spinAngle, 0);
        }
        owner->PlaySe(se::RingBurst);
    }
    if (life <= kCounterRingsEnd) {
        ChangePhase({true, false, false, 0, kReseed});
        spinAngle = 0.0f;
    }
}

void CBossCF1::OrbitingEmitterPhase(float frameDelta) {
    if (subState == FlyingToDeclaration) {
        if (Arrived(frameDelta)) {
            DeclareSpellCard(14, 1500000);
            spinAngle = RandomTurn(*owner);
        }
        // Returning here holds back the volleys until the frame after arrival.
        return;
    }
    const int cx = CentreX();
    const int cy = CentreY();
    spinAngle = angles::WrapTurnOnce(spinAngle + 5.0f * frameDelta);
    if (Every(timerA, kEmitterPeriod, frameDelta)) {
        // The emitter circles (224, 240), not the boss: at angle 0 it stands at (424, 240). It
        // moves about 29 degrees between shots.
        const int px = static_cast<int>(kFieldCentreX + kEmitterRadius * std::cos(spinAngle));
        const int py = static_cast<int>(kFieldCentreY + kEmitterRadius * std::sin(spinAngle));
        const float aim = owner->AngleToPlayer(static_cast<float>(px), static_cast<float>(py));
        owner->CreateBrakeShotFrom(px, py, 200, 100, aim, 150, 0);
        owner->PlaySe(se::RingBurst);
    }
    // Each volley has its own timer, so this ring and the fan below join the emitter without
    // disturbing its rhythm.
    if (life < kAimedRingLife && Every(timerB, 1.0f, frameDelta)) {
        const float aim = Aim();
        for (int i = 0; i < 10; ++i) {
            owner->CreateEnemyShot(cx, cy, 150, aim + static_cast<float>(i) * angles::kPi / 5.0f,
                                   bulletcolour::Magenta);
        }
    }
    if (life <= kFanLife && Every(timerC, 3.0f, frameDelta)) {
        const float aim = Aim();
        // Three lines at -45, 0 and 45 degrees from the aim, each of five bullets at speeds 180
        // down to 140, so a line stretches as it flies.
        for (int m = -1; m <= 1; ++m) {
            for (int k = 0; k < 5; ++k) {
                owner->CreateMiddleShot(cx, cy, 180 - 10 * k,
                                        aim + static_cast<float>(m) * angles::kQuarterPi,
                                        bulletcolour::Magenta);
            }
        }
    }
}
