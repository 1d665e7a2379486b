// The stage-5 boss's attacks before its final form. Each opens by following
// the player sideways for 1.5 s, then fires; each ends by asking the selector
// for the next.
#include <cmath>

#include "boss/stage5/CBoss5.h"
#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kTrackTime = 1.5f;
// The player counts as under the boss within 10 px of x + 53.
constexpr int kTrackLeft = 43;
constexpr int kTrackRight = 63;
constexpr float kRest = 1.0f;

// Offsets from the boss's x and y to its two firing points. The traverses and the dive ring fire
// from the side point; the rings, sweeps, cross, closing fans and stars fire from the low one.
constexpr int kSideX = 32;
constexpr int kSideY = 40;
constexpr int kLowX = 47;
constexpr int kLowY = 81;
constexpr int kColourOne = bulletcolour::Blue;
constexpr int kColourTwo = bulletcolour::Red;

using RingCreator = void (CShooting::*)(int, int, int, int, int, int, int);
// Ties a phase to its ring creator. The four creators share one signature, so the table can hold
// them as member pointers, and speed alone depends on patternRow.
struct Ring {
    int phase;
    RingCreator create;
    int speed[CBoss5::kRows];
    int radius;
    int radialSpeed;
    int angularSpeed;
};
constexpr Ring kRings[] = {
    {CBoss5::RingOne, &CShooting::CreateRotRing1, {50, 70}, 20, 80, 5},
    {CBoss5::RingTwo, &CShooting::CreateRotRing2, {150, 180}, 80, 60, 5},
    {CBoss5::RingThree, &CShooting::CreateRotRing3, {180, 200}, 80, 60, 5},
    {CBoss5::RingFour, &CShooting::CreateRotRing4, {180, 200}, 80, 60, 6},
};

constexpr int kTraverseSpeed = 100;
constexpr int kTraverseLeft = 50;
constexpr int kTraverseRight = 310;
constexpr int kTraverseEnd = 200;
constexpr int kRestingSpeed = 50;
constexpr float kTraversePeriod = 0.5f;
constexpr int kTraverseRingShots = 16;
// Shots on each side of the aimed one, so the fan has 2 + 1 + 2 = 5.
constexpr int kFanShots = 2;
constexpr int kDoubleRingShots = 32;

constexpr float kChargePeriod = 0.05f;
constexpr int kChargeParticles = 2;
constexpr float kChargeTime = 1.0f;
constexpr int kDiveSpeed = 800;
constexpr HitRect kDivingBody{23, 20, 103, 85};
constexpr HitRect kBody{41, 34, 83, 76};
constexpr float kDiveBottom = 350.0f;
constexpr int kClimbSpeed = 150;
constexpr float kClimbShotDelay = 0.5f;
constexpr float kClimbTop = 121.0f;
constexpr int kRingOf16 = 16;
constexpr int kRingOf30 = 30;

constexpr float kSweepStart = -2.0f * angles::kPi / 3.0f;
constexpr float kSweepTurnRate = 4.0f;
constexpr float kSweepTurnBack = -angles::kPi / 18.0f;
// Loaded into timerA, this negative start puts 0.2 s in front of the first interval, so the first
// triple comes about 0.3 s after the sweep turns back.
constexpr float kSecondVolleyDelay = -0.2f;
constexpr float kTriplePeriod = 0.1f;
constexpr int kTripleVolleys = 11;
constexpr float kTripleStep = angles::kPi / 20.0f;
constexpr int kScatterDegrees = 60;
constexpr float kAimedPeriod = 0.3f;
constexpr int kAimedSpeed = 300;

constexpr float kCrossStart = angles::kQuarterPi;
constexpr float kCrossPeriod = 0.04f;
constexpr int kCrossBaseSpeed = 50;
constexpr int kCrossInStep = 5;
constexpr int kCrossOutStep = 10;
constexpr float kCrossTurnRate = 4.0f;

constexpr int kClosingVolleys = 6;
constexpr float kClosingPeriod = 0.08f;
constexpr float kClosingStep = angles::kPi / 20.0f;

constexpr float kStarPeriod = 0.1f;
constexpr float kStarStep = angles::kPi / 7.0f;
constexpr float kStarTurnRate = 0.65f;
constexpr int kStarVolleysFixed = 17;
constexpr int kStarVolleysBack = 9;
constexpr int kStarColours = 7;

// What the rows differ in.
struct Tuning {
    int traverseRingSpeed;
    int traverseFanSpeed;
    CBoss::LayerSpeeds diveRing;
    CBoss::LayerSpeeds pairs;
    float scatterPeriod;
    int scatterSpeed;
    int scatterShots;
    bool aimedShots;
    int crossLayers;
    CBoss::LayerSpeeds closingFans;
    CBoss::LayerSpeeds stars;
};

// Indexed by patternRow. The leading number of a LayerSpeeds entry matches how many of its two
// speeds are filled in: {1, {150, 0}} has one, {2, {180, 120}} has two. The second row has two
// layers where the first has one, and it alone adds aimed shots to the scatter.
constexpr Tuning kTunings[CBoss5::kRows] = {
    {120,
     200,
     {1, {150, 0}},
     {1, {300, 0}},
     0.04f,
     260,
     33,
     false,
     1,
     {1, {250, 0}},
     {1, {300, 0}}},
    {160,
     260,
     {2, {180, 120}},
     {2, {320, 200}},
     0.03f,
     300,
     41,
     true,
     2,
     {2, {300, 180}},
     {2, {300, 220}}},
};

// row is not range-checked, so patternRow must stay within 0 to kRows - 1.
const Tuning& Tune(int row) {
    return kTunings[row];
}

float Degrees(int degrees) {
    return static_cast<float>(degrees) * angles::kDegree;
}

// The sub-states the attacks share.
enum Step { Tracking = 0, Firing = 1 };
}  // namespace

// The position is cut to whole pixels before the offset is added: x = 100.9 gives 100 + 32 = 132.
int CBoss5::SideX() const {
    return static_cast<int>(x) + kSideX;
}
int CBoss5::SideY() const {
    return static_cast<int>(y) + kSideY;
}
int CBoss5::LowX() const {
    return static_cast<int>(x) + kLowX;
}
int CBoss5::LowY() const {
    return static_cast<int>(y) + kLowY;
}

// Moves at the boss's current speed, so an attack that changes speed has to set it back before the
// next one tracks. Inside the 20 px band nothing moves, which keeps the boss from trembling about
// the player: at x = 100 a player at 140 draws it left, at 150 it stays, at 170 it goes right.
void CBoss5::TrackPlayerX(float frameDelta) {
    const int px = owner->GetPlayerCentre().x;
    const float step = frameDelta * static_cast<float>(speed);
    if (static_cast<float>(px) < x + kTrackLeft) {
        x -= step;
    } else if (static_cast<float>(px) > x + kTrackRight) {
        x += step;
    }
}

// Moves first and then counts the time, so the boss also follows the player in the update that
// ends the wait. Call it once per update, since each call adds a step.
bool CBoss5::Tracked(float frameDelta) {
    TrackPlayerX(frameDelta);
    return Waited(frameDelta, kTrackTime);
}

// Clears the counters before RunSelector so that the next attack counts from volley 0. The sweeps,
// for example, leave volley at its final count and depend on this reset.
void CBoss5::EndAttack() {
    subTimer = 0.0f;
    volley = 0;
    RunSelector();
}

// Tracking is left in the same update as the ring is created, so the creator runs once per attack
// and the rest of the time is a pause.
void CBoss5::RingPhase(float frameDelta) {
    if (subState == Tracking) {
        if (!Tracked(frameDelta)) {
            return;
        }
        for (const Ring& ring : kRings) {
            if (ring.phase == phase) {
                (owner->*ring.create)(LowX(), LowY(), ring.speed[patternRow], 0, ring.radius,
                                      ring.radialSpeed, ring.angularSpeed);
            }
        }
        owner->PlaySe(se::EnemyShot);
        frameY = LookCasting;
        subState = Firing;
    } else if (Waited(frameDelta, kRest)) {
        frameY = LookIdle;
        EndAttack();
    }
}

// ---- the traverses ----

void CBoss5::TraversePhase(float frameDelta) {
    // The present height is passed as the target's row, so each leg runs sideways. The legs go to
    // x = 50, then 310, then 200; at 100 px/s the middle one of 260 px takes 2.6 s and sees about
    // five volleys.
    const int row = static_cast<int>(y);
    if (subState == Tracking) {
        if (Tracked(frameDelta)) {
            SetTarget(kTraverseLeft, row);
            speed = kTraverseSpeed;
            frameY = LookMoving;
            subState = Firing;
        }
        return;
    }
    // Runs ahead of the movement and whatever the leg, so the firing goes on through all three.
    if (EveryPast(timerA, kTraversePeriod, frameDelta)) {
        FireTraverseVolley();
    }
    if (!MoveToTarget(frameDelta)) {
        return;
    }
    if (subState == Firing) {
        SetTarget(kTraverseRight, row);
        subState = Firing + 1;
    } else if (subState == Firing + 1) {
        SetTarget(kTraverseEnd, row);
        subState = Firing + 2;
    } else {
        // A last volley marks the arrival. It does not look at timerA, so it can fall in the same
        // update as a timed one.
        FireTraverseVolley();
        // TrackPlayerX uses speed, so the travelling speed must not last into the next attack.
        speed = kRestingSpeed;
        frameY = LookIdle;
        EndAttack();
    }
}

// Both patterns turn with the aim. The ring's 16 shots are 22.5 degrees apart and close the
// circle, with shot 0 on the player. The second colour adds either five shots spanning 90 degrees
// or a ring of 32 at 11.25 degrees, where every other shot shares its line with one of the first
// ring and parts from it by speed.
void CBoss5::FireTraverseVolley() {
    const Tuning& tune = Tune(patternRow);
    const int sx = SideX();
    const int sy = SideY();
    const float aim = owner->AngleToPlayer(static_cast<float>(sx), static_cast<float>(sy));
    for (int i = 0; i < kTraverseRingShots; ++i) {
        owner->CreateEnemyShot(sx, sy, tune.traverseRingSpeed,
                               aim + static_cast<float>(i) * angles::kPi / 8.0f, kColourOne);
    }
    if (phase == TraverseFan) {
        for (int i = -kFanShots; i <= kFanShots; ++i) {
            owner->CreateEnemyShot(sx, sy, tune.traverseFanSpeed,
                                   aim + static_cast<float>(i) * angles::kPi / 8.0f, kColourTwo);
        }
    } else {
        for (int i = 0; i < kDoubleRingShots; ++i) {
            owner->CreateEnemyShot(sx, sy, tune.traverseFanSpeed,
                                   aim + static_cast<float>(i) * angles::kPi / 16.0f, kColourTwo);
        }
    }
    owner->PlaySe(se::EnemyShot);
}

// ---- the dives ----

void CBoss5::DivePhase(float frameDelta) {
    // Tracking already takes the value 0, so the dive's own steps begin at 1.
    enum DiveStep { Charging = 1, Diving = 2, Bottom = 3, Climbing = 4, Resting = 5 };
    switch (subState) {
        case Tracking:
            if (Tracked(frameDelta)) {
                frameY = LookMoving;
                subState = Charging;
            }
            break;
        case Charging:
            // timerB paces the particles while subTimer measures the charge, so neither disturbs
            // the other.
            if (Every(timerB, kChargePeriod, frameDelta)) {
                for (int i = 0; i < kChargeParticles; ++i) {
                    owner->SpawnChargeParticle(CentreX(), CentreY());
                }
            }
            // The clock is not restarted: it keeps the charge's time for the bottom.
            subTimer += frameDelta;
            if (subTimer > kChargeTime) {
                speed = kDiveSpeed;
                frameY = LookCasting;
                // The dive gets a larger hit box, which the Diving step must change back to kBody
                // once the boss is down.
                bodyRect = kDivingBody;
                subState = Diving;
            }
            break;
        case Diving:
            // y is not clamped, so the stop can lie a little below 350: at 800 px/s and 60 updates
            // a second one step is about 13 px.
            y += frameDelta * static_cast<float>(speed);
            if (y >= kDiveBottom) {
                speed = kClimbSpeed;
                bodyRect = kBody;
                subState = Bottom;
            }
            break;
        case Bottom:
            // subTimer still holds the charge's time of over 1 s, so it is already past 0.5 here
            // and this step lasts one update. Restarting the clock after the charge would add a
            // pause at the bottom.
            subTimer += frameDelta;
            if (subTimer > kClimbShotDelay) {
                // volley serves as the flag for the climb's single ring, so it must be 0 on the
                // way in.
                volley = 0;
                frameY = LookMoving;
                subState = Climbing;
            }
            break;
        case Climbing:
            y -= frameDelta * static_cast<float>(speed);
            timerA += frameDelta;
            // With timerA starting from 0, the boss has risen about 75 px when the ring leaves;
            // the whole climb from 350 to 121 takes about 1.5 s.
            if (volley == 0 && timerA > kClimbShotDelay) {
                FireDiveRing();
                volley = 1;
            }
            if (y <= kClimbTop) {
                speed = kRestingSpeed;
                frameY = LookIdle;
                // timerA is cleared for the attack that follows, subTimer because the charge's
                // time would otherwise count toward the rest.
                timerA = 0.0f;
                subTimer = 0.0f;
                subState = Resting;
            }
            break;
        default:
            if (Waited(frameDelta, kRest)) {
                EndAttack();
            }
            break;
    }
}

// Spreads the ring evenly from the aimed line, 22.5 degrees apart for 16 shots or 12 for 30. With
// two layers both shots share an angle, so the slower trails the faster on the same line.
void CBoss5::FireDiveRing() {
    const int sx = SideX();
    const int sy = SideY();
    const float aim = owner->AngleToPlayer(static_cast<float>(sx), static_cast<float>(sy));
    const int shots = phase == DiveRingOf16 ? kRingOf16 : kRingOf30;
    for (int i = 0; i < shots; ++i) {
        const float angle =
            aim + static_cast<float>(i) * angles::kFullTurn / static_cast<float>(shots);
        EachLayer(Tune(patternRow).diveRing, [&](int shotSpeed) {
            owner->CreateEnemyShot(sx, sy, shotSpeed, angle, kColourOne);
        });
    }
    owner->PlaySe(se::EnemyShot);
}

// ---- the sweeps ----

void CBoss5::SweepPhase(float frameDelta) {
    enum SweepStep { Out = 1, Back = 2, Finishing = 3, Resting = 4 };
    switch (subState) {
        case Tracking:
            if (Tracked(frameDelta)) {
                sweepAngle = kSweepStart;
                frameY = LookCasting;
                subState = Out;
            }
            break;
        case Out:
            // A pair leaves in each update of the pass, with no timer, so the spacing follows the
            // frame time: at 60 updates a second the angle moves 4 / 60 = 0.067 rad, about 3.8
            // degrees. The pass from -120 to -10 degrees takes about 0.48 s.
            sweepAngle += kSweepTurnRate * frameDelta;
            FireSweepPair();
            if (sweepAngle > kSweepTurnBack) {
                timerA = kSecondVolleyDelay;
                subState = Back;
            }
            break;
        // The two steps share a case because the second volley starts with the return sweep and
        // goes on alone after it. Should the volley finish first, the attack goes straight to its
        // rest and the sweep is cut short.
        case Back:
        case Finishing:
            if (subState == Back) {
                sweepAngle -= kSweepTurnRate * frameDelta;
                FireSweepPair();
                if (sweepAngle < kSweepStart) {
                    subState = Finishing;
                }
            }
            if (SweepSecondVolley(frameDelta)) {
                subTimer = 0.0f;
                subState = Resting;
            }
            break;
        default:
            if (Waited(frameDelta, kRest)) {
                frameY = LookIdle;
                EndAttack();
            }
            break;
    }
}

// The two shots mirror each other about straight down: at sweepAngle = -120 degrees they lie 120
// degrees to either side, at -10 they are only 20 degrees apart.
void CBoss5::FireSweepPair() {
    const int lx = LowX();
    const int ly = LowY();
    EachLayer(Tune(patternRow).pairs, [&](int shotSpeed) {
        owner->CreateEnemyShot(lx, ly, shotSpeed, angles::kDown + sweepAngle, kColourOne);
        owner->CreateEnemyShot(lx, ly, shotSpeed, angles::kDown - sweepAngle, kColourOne);
    });
    owner->PlaySe(se::EnemyShot2);
}

bool CBoss5::SweepSecondVolley(float frameDelta) {
    const Tuning& tune = Tune(patternRow);
    const int lx = LowX();
    const int ly = LowY();
    if (phase == SweepTriples) {
        if (!EveryPast(timerA, kTriplePeriod, frameDelta)) {
            return false;
        }
        for (int i = -1; i <= 1; ++i) {
            const float angle = angles::kDown + static_cast<float>(i) * kTripleStep;
            EachLayer(tune.pairs, [&](int shotSpeed) {
                owner->CreateEnemyShot(lx, ly, shotSpeed, angle, kColourTwo);
            });
        }
        owner->PlaySe(se::EnemyShot2);
        return ++volley >= kTripleVolleys;
    }
    const float aim = owner->AngleToPlayer(static_cast<float>(lx), static_cast<float>(ly));
    // The aimed shots run on timerB beside the scatter and do not count as volleys. The && leaves
    // timerB alone in the row that has none.
    if (tune.aimedShots && EveryPast(timerB, kAimedPeriod, frameDelta)) {
        owner->CreateEnemyShot(lx, ly, kAimedSpeed, aim, kColourTwo);
    }
    if (!EveryPast(timerA, tune.scatterPeriod, frameDelta)) {
        return false;
    }
    // Adds 0 to 59 whole degrees to an aim that is taken afresh in each update.
    const float angle = aim + Degrees(owner->Random() % kScatterDegrees);
    owner->CreateEnemyShot(lx, ly, tune.scatterSpeed, angle, kColourTwo);
    owner->PlaySe(se::EnemyShot2);
    return ++volley >= tune.scatterShots;
}

// ---- the cross, the closing fans and the bouncing stars ----

void CBoss5::TurningCrossPhase(float frameDelta) {
    enum CrossStep { Closing = 1, Opening = 2, Resting = 3 };
    if (subState == Tracking) {
        if (Tracked(frameDelta)) {
            sweepAngle = kCrossStart;
            frameY = LookCasting;
            subState = Closing;
        }
    } else if (subState == Closing) {
        // The angle turns in every update while crosses leave on timerA, so neighbouring crosses
        // are at least about 4 * 0.04 = 0.16 rad, or 9 degrees, apart.
        sweepAngle -= kCrossTurnRate * frameDelta;
        if (EveryPast(timerA, kCrossPeriod, frameDelta)) {
            FireCross(kCrossBaseSpeed + kCrossInStep * volley);
            ++volley;
        }
        if (sweepAngle < -kCrossStart) {
            // Carries the speed into the second half, so it must be worked out before volley is
            // cleared. After 8 crosses the last one had 50 + 5 * 7 = 85; rampBase becomes 90, and
            // the next go at 90, 100, 110.
            rampBase = kCrossBaseSpeed + kCrossInStep * volley;
            volley = 0;
            subState = Opening;
        }
    } else if (subState == Opening) {
        sweepAngle += kCrossTurnRate * frameDelta;
        if (EveryPast(timerA, kCrossPeriod, frameDelta)) {
            FireCross(rampBase + kCrossOutStep * volley);
            ++volley;
        }
        if (sweepAngle > angles::kHalfPi) {
            volley = 0;
            subState = Resting;
        }
    } else if (Waited(frameDelta, kRest)) {
        frameY = LookIdle;
        EndAttack();
    }
}

// The arms stand a quarter turn apart. A second layer flies 50 faster along the same arm: a
// crossSpeed of 60 gives shots at 60 and 110.
void CBoss5::FireCross(int crossSpeed) {
    constexpr int kArms = 4;
    constexpr int kSecondLayerGain = 50;
    const int lx = LowX();
    const int ly = LowY();
    for (int i = 0; i < kArms; ++i) {
        const float angle = sweepAngle + static_cast<float>(i) * angles::kHalfPi;
        for (int layer = 0; layer < Tune(patternRow).crossLayers; ++layer) {
            owner->CreateEnemyShot(lx, ly, crossSpeed + kSecondLayerGain * layer, angle,
                                   kColourOne);
        }
    }
    owner->PlaySe(se::EnemyShot2);
}

void CBoss5::ClosingFansPhase(float frameDelta) {
    if (subState == Tracking) {
        if (Tracked(frameDelta)) {
            // volley counts down here because it also sets how far the two fans stand apart; it
            // ends at 0.
            volley = kClosingVolleys;
            frameY = LookCasting;
            subState = Firing;
        }
    } else if (subState == Firing) {
        if (!EveryPast(timerA, kClosingPeriod, frameDelta)) {
            return;
        }
        const int lx = LowX();
        const int ly = LowY();
        // Each fan's centre lies volley + 0.5 steps of 9 degrees from straight down: 58.5 degrees
        // at volley 6, 13.5 at volley 1. The half step keeps the centre line free, as the
        // innermost shots of the last volley pass 4.5 degrees to either side.
        const float close = static_cast<float>(volley) + 0.5f;
        for (int i = -1; i <= 1; ++i) {
            const float fi = static_cast<float>(i);
            EachLayer(Tune(patternRow).closingFans, [&](int shotSpeed) {
                owner->CreateEnemyShot(lx, ly, shotSpeed,
                                       angles::kDown + (fi + close) * kClosingStep, kColourOne);
                owner->CreateEnemyShot(lx, ly, shotSpeed,
                                       angles::kDown + (fi - close) * kClosingStep, kColourOne);
            });
        }
        owner->PlaySe(se::EnemyShot);
        if (--volley <= 0) {
            subState = Firing + 1;
        }
    } else if (Waited(frameDelta, kRest)) {
        frameY = LookIdle;
        EndAttack();
    }
}

void CBoss5::BouncingStarsPhase(float frameDelta) {
    enum StarStep { Fixed = 1, TurningBack = 2, TurningOn = 3, Resting = 4 };
    if (subState == Tracking) {
        if (Tracked(frameDelta)) {
            // Aimed once. Later volleys keep or turn this angle and do not follow the player.
            sweepAngle =
                owner->AngleToPlayer(static_cast<float>(LowX()), static_cast<float>(LowY()));
            frameY = LookCasting;
            subState = Fixed;
        }
        return;
    }
    if (subState == Resting) {
        if (Waited(frameDelta, kRest)) {
            frameY = LookIdle;
            EndAttack();
        }
        return;
    }
    if (subState == TurningBack) {
        sweepAngle -= kStarTurnRate * frameDelta;
    } else if (subState == TurningOn) {
        sweepAngle += kStarTurnRate * frameDelta;
    }
    if (!EveryPast(timerA, kStarPeriod, frameDelta)) {
        return;
    }
    const int lx = LowX();
    const int ly = LowY();
    // Cycles through 1 to 7 and starts again at 1 in each step, because volley is cleared between
    // them.
    const int colour = volley % kStarColours + 1;
    // Four shots at -1.5, -0.5, 0.5 and 1.5 steps of about 25.7 degrees, so the line of sweepAngle
    // itself runs through a gap.
    for (int i = -2; i <= 1; ++i) {
        const float angle = sweepAngle + (static_cast<float>(i) + 0.5f) * kStarStep;
        EachLayer(Tune(patternRow).stars, [&](int shotSpeed) {
            owner->CreateStarReflectShot(lx, ly, shotSpeed, angle, colour);
        });
    }
    ++volley;
    // TurningOn lasts 17 volleys like Fixed, against 9 for TurningBack, so at the same rate the
    // turn onward goes well past the angle it started from.
    const int volleys = subState == TurningBack ? kStarVolleysBack : kStarVolleysFixed;
    if (volley >= volleys) {
        volley = 0;
        // Relies on the values of StarStep being consecutive, with Resting after TurningOn.
        subState = subState + 1;
    }
}
