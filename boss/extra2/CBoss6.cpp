/*
 * Runs a boss fight from a table: an entry from below, then ten fight phases that differ by their
 * row in kRows and their case in Fire. From the second fight phase on, each one passes through
 * Arrive, then fires until life reaches the threshold of its row, when EndPhase clears the shots,
 * advances phase and returns to the flying state. The rows, the cells and the switches are all
 * keyed by phase, so they have to change together. The phases share subState, volley, the timers
 * and the angles, and what one needs has to be set between phases.
 */
#include "boss/extra2/CBoss6.h"

#include <cmath>

#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kPi = angles::kPi;
constexpr int kFrame = 64;
constexpr HitRect kBody{22, 22, 42, 42};
constexpr int kKillScore = 50000;
constexpr int kAnimationCells = 3;
constexpr int kSheetImage = 66;
constexpr int kNameImage = 68;
constexpr int kPortraitImage = 70;
constexpr float kRiseLine = 400.0f;
constexpr int kScoreItems = 16;
constexpr int kItemOffset = 32;
constexpr float kDeclarePause = 1.5f;

// What each phase does at its start and at its end. Her points are high on the field: on its
// bottom edge no shot of the player could reach her.
struct PhaseRow {
    // Ends once life is at or below this; no threshold when 0.
    int endsAt;
    // Where the phase flies first (no flight when px is 0), and whether it flashes there.
    int px;
    int py;
    bool flash;
    // The end drops score items and ends a card that is not there.
    bool endsCard;
    int reseed;
    int speedAfter;
    float pauseAfter;
    bool invincibleAfter;
};
// The row number is the phase number. endsAt, the point and the flash belong to the row's own
// phase, while the last four fields prepare the one after it: phase 2 ends at life 27999, and its
// seed 45, speed 200 and 1 s pause lead into phase 3. The thresholds have to fall from row to row.
constexpr PhaseRow kRows[CBoss6::Columns] = {
    {0, 0, 0, false, false, 30, 50, 0.0f, true},
    {32999, 0, 0, false, false, 30, 200, 1.0f, true},
    {27999, 192, 100, true, true, 45, 200, 1.0f, true},
    {24999, 192, 100, false, false, 30, 200, 1.0f, true},
    {20999, 192, 90, true, true, 40, 100, 2.5f, false},
    {17999, 0, 0, false, false, 40, 200, 1.0f, true},
    {12999, 192, 100, true, true, 43, 200, 1.0f, true},
    {9999, 192, 100, false, false, 40, 200, 1.0f, true},
    {4999, 192, 100, true, true, 40, 200, 1.0f, true},
    {2999, 192, 100, true, true, 40, 100, 1.0f, true},
    {0, 192, 100, true, false, 40, 100, 0.0f, false},
};

}  // namespace

const CBoss::PhaseOp CBoss6::kPhaseCells[Columns] = {
    Phase(&CBoss6::EntryPhase), Phase(&CBoss6::FightPhase), Phase(&CBoss6::FightPhase),
    Phase(&CBoss6::FightPhase), Phase(&CBoss6::FightPhase), Phase(&CBoss6::FightPhase),
    Phase(&CBoss6::FightPhase), Phase(&CBoss6::FightPhase), Phase(&CBoss6::FightPhase),
    Phase(&CBoss6::FightPhase), Phase(&CBoss6::FightPhase),
};

CBoss6::CBoss6(CShooting* sceneOwner, int pointX, int pointY, int)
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

// She rises until y is 400 or less, then the rest runs once. subState becomes 0 and not kFlying,
// so phase 1 skips Arrive and keeps the speed of 50 from the entry row. The three angles start a
// quarter turn apart.
void CBoss6::EntryPhase(float frameDelta) {
    y -= static_cast<float>(speed) * frameDelta;
    if (y > kRiseLine) {
        return;
    }
    phase = 1;
    owner->ReseedRandom(kRows[Entry].reseed);
    speed = kRows[Entry].speedAfter;
    owner->StartBossTalk();
    angleA = Aim();
    angleB = angleA - kPi / 2.0f;
    angleC = angleA - kPi;
    subState = 0;
    subTimer = 0.0f;
}

// Draws random numbers and drops them. The one effect is to move the random sequence on, so
// another count would change the draws that follow.
void CBoss6::EmptyVolley(int draws) {
    for (int i = 0; i < draws; ++i) {
        owner->Random();
    }
}

// Flies to the point of the row, then sets up the phase once. The speeds are set after the flight,
// which still uses speedAfter of the previous row; the last phase sets none and keeps that value.
bool CBoss6::Arrive(float frameDelta) {
    const PhaseRow& row = kRows[phase];
    if (row.px != 0 && !MoveToPoint(frameDelta, row.px, row.py)) {
        return false;
    }
    if (row.flash) {
        owner->DeclareFlash(CentreX(), CentreY());
    }
    if (row.px != 0) {
        Pause(kDeclarePause, false);
    }
    subState = 0;
    subTimer = 0.0f;
    volley = 0;
    switch (phase) {
        case 2:
        case 4:
            speed = 50;
            angleA = 0.0f;
            break;
        case 3:
            speed = 150;
            angleA = owner->AngleToPlayer(x, y) - kPi / 4.0f;
            break;
        case 5:
            speed = 50;
            angleA = static_cast<float>(owner->Random() % 90) * angles::kDegree;
            sign = -1;
            break;
        case LastPhase:
            owner->PlaySe(se::EnemyShot);
            break;
        default:
            speed = 100;
            break;
    }
    return true;
}

// Alternates between waiting in state 0 and flying in state 1. Phases 3 and 4 do not call it: they
// stay at their point, and phase 4 uses subState for its own timing in Fire.
void CBoss6::Roam(float frameDelta, float wait, bool wander) {
    if (subState == 0) {
        if (!Waited(frameDelta, wait)) {
            return;
        }
        if (wander) {
            SetWanderTarget(40, 3, 120);
        } else if (phase == 5) {
            SetRandomTarget(5, 2, 220, 120);
        } else {
            SetRandomTarget(phase == 6 ? 2 : 3, 5, static_cast<int>(x), 120);
        }
        if (phase == 7) {
            owner->PlaySe(se::EnemyShot);
        }
        subState = 1;
    } else if (MoveToTarget(frameDelta)) {
        subState = 0;
        if (phase == 5) {
            sign = -sign;
        }
    }
}

void CBoss6::Fire(float frameDelta) {
    switch (phase) {
        case 1:
            angleA = angles::WrapTurnOnce(angleA + 3.0f * frameDelta);
            angleB = angles::WrapTurnOnce(angleB + 4.0f * frameDelta);
            angleC = angles::WrapTurnOnce(angleC + 5.0f * frameDelta);
            Every(timerA, 0.07f, frameDelta);
            if (Every(timerB, 0.091f, frameDelta)) {
                owner->PlaySe(se::EnemyShot2);
            }
            break;
        case 2:
            if (Every(timerA, 1.0f, frameDelta)) {
                sign = -sign;
            }
            if (Every(timerB, 0.5f, frameDelta)) {
                EmptyVolley(8);
            }
            break;
        case 3:
            angleA = angles::WrapTurnOnce(angleA + 1.3f * frameDelta);
            if (Every(timerA, 0.08f, frameDelta)) {
                // Counts 1 to 10 and round again; the sound plays on counts 1 to 4 and rests on
                // the other six.
                volley = volley == 10 ? 1 : volley + 1;
                if (volley <= 4) {
                    owner->PlaySe(se::EnemyShot2);
                }
            }
            break;
        case 4:
            if (subState == 0) {
                angleA += 1.2f * frameDelta;
                owner->PlaySe(se::Gathering);
                subState = 1;
                subTimer = 0.0f;
            } else {
                if (Waited(frameDelta, 4.6f)) {
                    subState = 0;
                }
            }
            // The interval shrinks with life: about 3.4 s at 24999, where this phase can begin,
            // and 1.8 s at 21000, just before it ends.
            if (Every(timerA, static_cast<float>(life - 19000) * 0.0004f + 1.0f, frameDelta)) {
                owner->PlaySe(se::RingBurst);
            }
            break;
        case 5:
            if (subState == 1) {
                angleA = angles::WrapTurnOnce(angleA + 0.31f * frameDelta);
            }
            if (Every(timerA, 2.0f, frameDelta)) {
                owner->PlaySe(se::EnemyShot);
            }
            break;
        case 6:
            if (Every(timerA, 0.8f, frameDelta)) {
                // One laser in eight is placed at the player's x; the other seven get a random
                // one.
                const int lx =
                    laserCount == 0 ? owner->GetPlayerCentre().x : 240 + owner->Random() % 240;
                owner->CreateLaser(lx, 430 + owner->Random() % 40);
                owner->PlaySe(se::Laser);
                laserCount = (laserCount + 1) % 8;
            }
            if (Every(timerB, 0.7f, frameDelta)) {
                toggle = !toggle;
            }
            break;
        case 8: {
            angleA = angles::WrapTurnOnce(angleA + 1.0f * frameDelta);
            if (Every(timerB, 0.1f, frameDelta)) {
                // The four starting points share one offset, so they circle in step, 60 px around
                // their own centres, one round in about 6.3 s.
                const int c = static_cast<int>(60.0f * std::cos(angleA));
                const int s = static_cast<int>(60.0f * std::sin(angleA));
                owner->CreateMiddleShot(-50 + c, 80 + s, 300, -kPi, bulletcolour::Blue);
                owner->CreateMiddleShot(80 + c, -60 + s, 300, -kPi / 2.0f, bulletcolour::Blue);
                owner->CreateMiddleShot(510 + c, 400 + s, 300, 0.0f, bulletcolour::Blue);
                owner->CreateMiddleShot(400 + c, 500 + s, 300, kPi / 2.0f, bulletcolour::Blue);
            }
            // Speeds up as life falls, from about 1.23 s at 9999 to 0.4 s at 5000.
            if (Every(timerA, 0.4f + static_cast<float>(life - 5000) / 6000.0f, frameDelta)) {
                EmptyVolley(8);
                owner->PlaySe(se::EnemyShot2);
            }
            break;
        }
        case 9:
            if (Every(timerA, 0.1f, frameDelta)) {
                ++volley;
                owner->PlaySe(se::EnemyShot2);
            }
            break;
        case LastPhase:
            if (Every(timerA, 0.25f, frameDelta)) {
                EmptyVolley(2);
            }
            break;
        default:
            break;
    }
}

void CBoss6::FightPhase(float frameDelta) {
    if (subState == kFlying) {
        Arrive(frameDelta);
        return;
    }
    Fire(frameDelta);
    if (phase == 1 || phase == 2 || phase == 6) {
        Roam(frameDelta, 2.0f, false);
    } else if (phase == 5) {
        Roam(frameDelta, 5.0f, false);
    } else if (phase == 7) {
        Roam(frameDelta, 1.2f, true);
    } else if (phase >= 8) {
        Roam(frameDelta, 2.0f, true);
    }
    // The last row has 0 here, so the last phase does not end this way and phase cannot run past
    // the table. One phase ends per frame at most, even if a hit passes two thresholds, since the
    // next one has to arrive first.
    if (kRows[phase].endsAt > 0 && life <= kRows[phase].endsAt) {
        EndPhase();
    }
}

void CBoss6::EndPhase() {
    // Taken before phase advances, so the seed, speed and pause below still come from the row of
    // the phase that is ending.
    const PhaseRow& row = kRows[phase];
    owner->PlaySe(se::Destroyed);
    owner->ClearEnemyShots();
    if (row.endsCard) {
        owner->DropScoreItems(static_cast<int>(x) + kItemOffset, static_cast<int>(y) + kItemOffset,
                              kScoreItems);
        // No card of hers runs: this only switches the spell background off.
        owner->EndSpellCard(0);
    }
    ++phase;
    owner->ReseedRandom(row.reseed);
    speed = row.speedAfter;
    Pause(row.pauseAfter, row.invincibleAfter);
    subState = kFlying;
    subTimer = 0.0f;
    timerA = 0.0f;
    timerB = 0.0f;
}
