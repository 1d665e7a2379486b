// The winged second form: cards 5-9, and card 10 after the hidden revival.
#include <algorithm>
#include <cmath>

#include "boss/extra1/CBossCF3.h"
#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kPi = angles::kPi;

// Life values at which the phases hand over. They are compared with <=, so at 460000 the first
// card still runs and at 459999 it ends. kSecondEmitterLife differs: it is tested with < and ends
// nothing.
constexpr int kSwayingIceEnd = 459999;
constexpr int kTimeStopEnd = 389999;
constexpr int kCloudsEnd = 299999;
constexpr int kOpenFanEnd = 169999;
constexpr int kSecondEmitterLife = 100000;

constexpr int kTimeStopArmVolleys = 15;
constexpr int kFrozenChipVolleys = 21;
constexpr int kReboundChips = 40;

// Counted in ticks of 0.1 s: clouds spawn for 23 s, then 3 s pass without new ones before the
// cycle restarts.
constexpr int kCloudsShown = 230;
constexpr int kCloudCycle = 260;
constexpr int kCloudImages = 7;
constexpr int kCloudsLeave = 3;

// Growth per call of OpenFanStep, not per second. The width goes 0, 5 and so on to 240 and is
// clamped to 241 on call 49; the height then goes from 1 to 136 in 27 calls, 76 in all.
constexpr int kFanWidthStep = 5;
constexpr int kFanHalfWidth = 241;
constexpr int kFanHalfHeight = 136;
constexpr HitRect kOpenFanShotRect{-105, 23, 194, 82};

constexpr int kMaxLevel = 5;
constexpr int kIceTicks = 11;
constexpr int kIceTicksFiring = 7;

float Ratio(int numerator, float scale) {
    return static_cast<float>(numerator) * scale;
}

// Heading `angle` as a unit step of `length` px.
float Along(float angle, float length, bool vertical) {
    return (vertical ? std::sin(angle) : std::cos(angle)) * length;
}
}  // namespace

// The sine of baseAngle is itself used as a heading in radians, so the volley swings about 57
// degrees either way instead of turning round. Its seven shots take the 45-degree directions
// around s and leave the one at s + 90 degrees empty.
void CBossCF3::FireSwayingIce() {
    const int cx = CentreX();
    const int cy = CentreY();
    const float s = std::sin(baseAngle);
    const int v = static_cast<int>(120.0f * std::cos(s) + 100.0f);
    for (const float heading : {s, s + kPi}) {
        owner->CreateIceShardShot(cx, cy, v, 140 + owner->Random() % 60, heading, 0, 150);
    }
    int lastMax = 0;
    // The sixth argument comes out as 0, 3, 0, so the middle shot alone gets 3. lastMax keeps the
    // value drawn for j = 1, and both shots of the next loop reuse it.
    for (int j = -1; j <= 1; ++j) {
        lastMax = 160 + owner->Random() % 80;
        owner->CreateIceShardShot(cx, cy, v, lastMax, s - kPi / 2.0f + Ratio(j, kPi / 4.0f),
                                  3 - 3 * j * j, 150);
    }
    for (const float side : {-1.0f, 1.0f}) {
        owner->CreateIceShardShot(cx, cy, 120, lastMax, s + kPi / 2.0f + side * kPi / 4.0f, 3, 150);
    }
    owner->PlaySe(se::EnemyShot2);
}

// Volleys go on through both the 3 s wait and the flight. The return during the declaration also
// skips the life check, so the card cannot end before it has been declared.
void CBossCF3::SwayingIcePhase(float frameDelta) {
    if (subState == kDeclaring) {
        FlyAndDeclare(frameDelta, 5, 180);
        return;
    }
    if (subState == 0) {
        if (Waited(frameDelta, 3.0f)) {
            SetRandomTarget(2, 2, 180, 80);
            subState = 1;
        }
    } else if (MoveToTarget(frameDelta)) {
        subState = 0;
    }
    baseAngle = angles::WrapTurnOnce(baseAngle + 2.0f * frameDelta);
    if (Every(timerA, 0.1f, frameDelta)) {
        FireSwayingIce();
    }
    if (life <= kSwayingIceEnd) {
        owner->CreateLifeRecover(CentreX(), CentreY());
        EndPhase({true, true, true, 1}, kDeclaring);
    }
}

// Places two shots on each of four arms, around the boss or the player position stored in state 0,
// which does not follow the player. From volley -7 to 7 the inner point slides from -70 to 70 px
// across its arm and the outer one from 140 to -140, so they cross at volley 0.
void CBossCF3::FireTimeStopArms() {
    const bool aroundPlayer = volley2 == 1;
    const float ox = static_cast<float>(aroundPlayer ? snapshotX : CentreX());
    const float oy = static_cast<float>(aroundPlayer ? snapshotY : CentreY());
    const float v = static_cast<float>(volley);
    // Odd volleys are turned half round. For a negative odd volley % gives -1, and a turn of -kPi
    // leads to the same heading as +kPi.
    const float flip = static_cast<float>(volley % 2) * kPi;
    for (int i = 0; i < 4; ++i) {
        const float n = baseAngle + Ratio(i, kPi / 2.0f);
        const float side = n + kPi / 2.0f;
        const auto place = [&](float out, float across, bool vertical) {
            return static_cast<int>((vertical ? oy : ox) + Along(n, out, vertical) +
                                    Along(side, across, vertical));
        };
        const int x1 = place(60.0f, 10.0f * v, false);
        const int y1 = place(60.0f, 10.0f * v, true);
        const int x2 = place(120.0f, -20.0f * v, false);
        const int y2 = place(120.0f, -20.0f * v, true);
        if (aroundPlayer) {
            owner->CreateTimeStopShot(x1, y1, 200, n, 0, 50, 0);
            owner->CreateTimeStopShot(x2, y2, 100, n + flip, 0, 30, 0);
        } else {
            owner->CreateTimeStopShot(x1, y1, 120, n + flip + v * kPi / 30.0f, 0, 30, 0);
            owner->CreateTimeStopShot(x2, y2, 150, n + flip, 0, 50, 0);
        }
    }
    owner->PlaySe(se::EnemyShot2);
}

// Starts the chips further out along their own headings: volley 0 at her centre, volley 20 at 300
// px. With volley2 at 1 this draws seven straight rays; otherwise the random offset scatters them.
void CBossCF3::FireFrozenChips() {
    const float out = 15.0f * static_cast<float>(volley);
    for (int i = -3; i <= 3; ++i) {
        float heading = 0.0f;
        int maxSpeed = 0;
        int accel = 0;
        if (volley2 == 1) {
            heading = baseAngle + Ratio(i, kPi / 8.0f);
            maxSpeed = 220 + 10 * i;
            accel = 100 + 10 * i;
        } else {
            heading = baseAngle + Ratio(i, kPi / 5.0f) + RandomDegrees(40);
            maxSpeed = 130 + owner->Random() % 50;
            accel = 80 + owner->Random() % 30;
        }
        owner->CreateTimeStopChip(CentreX() + static_cast<int>(std::cos(heading) * out),
                                  CentreY() + static_cast<int>(std::sin(heading) * out), maxSpeed,
                                  heading, 0, accel, 0, chipcolour::Green);
    }
    owner->PlaySe(se::EnemyShot2);
}

// A round runs through states 0 to 7, and volley2 switches between 0 and 1 at its end to pick the
// other variant of the attacks. The steps share volley as their counter, so it has to be reset
// before the next step counts with it.
void CBossCF3::TimeStopPhase(float frameDelta) {
    switch (subState) {
        case kDeclaring:
            FlyAndDeclare(frameDelta, 6, 360);
            return;
        case 0: {
            baseAngle = RandomDegrees(180);
            volley = -7;
            const CShooting::ScreenPoint player = owner->GetPlayerCentre();
            snapshotX = player.x;
            snapshotY = player.y;
            poseRow = PoseCasting;
            timerA = 0.0f;
            subState = 1;
            break;
        }
        case 1:
            if (Every(timerA, 0.05f, frameDelta)) {
                FireTimeStopArms();
                if (++volley == -7 + kTimeStopArmVolleys) {
                    volley = 0;
                    subState = 2;
                }
            }
            break;
        case 2: {
            // baseAngle changes its role here: until now the random tilt of the arms, from now on
            // the aim that FireFrozenChips reads, fixed before time stops.
            baseAngle = Aim();
            const float sigma = volley2 == 1 ? kPi / 8.0f : kPi / 5.0f;
            for (int i = -3; i <= 3; ++i) {
                owner->CreateTimeStopChip(CentreX(), CentreY(), 120, baseAngle + Ratio(i, sigma), 0,
                                          120, 1, chipcolour::Green);
            }
            owner->PlaySe(se::Whoosh);
            subState = 3;
            subTimer = 0.0f;
            break;
        }
        case 3:
            if (Waited(frameDelta, 0.8f)) {
                // Time stops: the ship too.
                owner->playing = 0;
                owner->SignalTimedShots(0);
                volley = 0;
                poseRow = PoseFan;
                timerA = 0.0f;
                subState = 4;
            }
            break;
        case 4:
            if (Every(timerA, 0.05f, frameDelta)) {
                FireFrozenChips();
                if (++volley == kFrozenChipVolleys) {
                    subState = 5;
                    subTimer = 0.0f;
                }
            }
            break;
        case 5:
            if (Waited(frameDelta, 0.5f)) {
                SetWanderTarget(40, 1, 80);
                owner->playing = 1;
                owner->SignalTimedShots(1);
                owner->PlaySe(se::Whoosh);
                poseRow = 0;
                volley = 0;
                timerB = 0.0f;
                subState = 6;
            }
            break;
        case 6:
            ArriveThen(frameDelta, 7);
            break;
        default:
            if (Waited(frameDelta, 2.0f)) {
                volley2 = 1 - volley2;
                subState = 0;
            }
            break;
    }
    // The rebound chips run beside the flight and the rest: 40 of them at 0.03 s take about 1.2 s,
    // less than the 2 s rest alone. Every stands last so that timerB does not advance outside this
    // burst.
    if (volley2 == 1 && subState >= 6 && volley < kReboundChips &&
        Every(timerB, 0.03f, frameDelta)) {
        owner->CreateChipReflectShot(CentreX(), CentreY(), 130 + owner->Random() % 50,
                                     RandomDegrees(180), 2, volley % 2);
        ++volley;
        owner->PlaySe(se::EnemyShot2);
    }
    if (life <= kTimeStopEnd) {
        // If the phase ends in state 4 or 5, the release in state 5 is not reached. Without these
        // two calls the ship would enter the next phase still stopped.
        owner->playing = 1;
        owner->SignalTimedShots(1);
        EndPhase({true, true, true, 1}, kDeclaring);
    }
}

void CBossCF3::CloudsAndChainsPhase(float frameDelta) {
    switch (subState) {
        case kDeclaring:
            if (FlyAndDeclare(frameDelta, 7)) {
                baseAngle = Aim() - kPi / 10.0f;
                cloudCounter = 0;
                cloudImage = 1;
            }
            return;
        case 0: {
            const float aim = Aim();
            for (int i = 0; i < 16; ++i) {
                owner->CreateChainHead(CentreX(), CentreY(), 100, aim + Ratio(i, kPi / 8.0f), 0, 0);
            }
            owner->PlaySe(se::RingBurst);
            subState = 1;
            subTimer = 0.0f;
            break;
        }
        case 1:
            if (Waited(frameDelta, 2.0f)) {
                SetWanderTarget(30, 2, 80);
                const float aim = Aim();
                for (int i = -3; i <= 3; ++i) {
                    for (const int shotSpeed : {120, 100, 80}) {
                        owner->CreateMiddleShot(CentreX(), CentreY(), shotSpeed,
                                                aim + Ratio(i, kPi / 14.0f), bulletcolour::Blue);
                    }
                }
                subState = 2;
            }
            break;
        default:
            if (MoveToTarget(frameDelta)) {
                subState = 0;
            }
            break;
    }
    // 3 radians a second is about 8.6 degrees per volley of 0.05 s, so the three shots, 120
    // degrees apart, draw a three-armed spiral.
    baseAngle = angles::WrapTurnOnce(baseAngle + 3.0f * frameDelta);
    if (Every(timerB, 0.05f, frameDelta)) {
        for (int i = 0; i < 3; ++i) {
            owner->CreateIceSlowShot(CentreX(), CentreY(), 300, 80 + 20 * i,
                                     baseAngle + Ratio(i, angles::kFullTurn / 3.0f), 300);
        }
        owner->PlaySe(se::EnemyShot2);
    }
    if (Every(timerC, 0.1f, frameDelta)) {
        // Two clouds appear per tick while the counter is below 230. The tick that takes it from
        // 229 to 230 also sends them away, once per cycle; after 259 it wraps to 0.
        if (cloudCounter < kCloudsShown) {
            for (int i = 0; i < 2; ++i) {
                owner->SpawnCloud(cloudImage);
                cloudImage = (cloudImage + 1) % kCloudImages;
            }
        }
        cloudCounter = (cloudCounter + 1) % kCloudCycle;
        if (cloudCounter == kCloudsShown) {
            owner->SignalFrontEffects(kCloudsLeave);
        }
    }
    if (life <= kCloudsEnd) {
        // The phase can end in the middle of a cycle, so clouds still on show are sent away here
        // too.
        owner->SignalFrontEffects(kCloudsLeave);
        owner->CreateBombGageUp(CentreX(), CentreY());
        EndPhase({true, true, true, 1}, kDeclaring);
    }
}

// Grows the width first, then the height; the call that completes the height declares the card and
// prepares the fight. Setting subState to 0 there keeps this setup from running twice, which would
// store the wide rect in savedRect as if it were the original.
void CBossCF3::OpenFanStep() {
    if (fanState == FanOpeningWide) {
        fanHalfWidth = std::min(fanHalfWidth + kFanWidthStep, kFanHalfWidth);
        if (fanHalfWidth == kFanHalfWidth) {
            fanState = FanOpeningTall;
        }
        return;
    }
    fanHalfHeight = std::min(fanHalfHeight + kFanWidthStep, kFanHalfHeight);
    if (fanHalfHeight < kFanHalfHeight) {
        return;
    }
    fanState = FanWhole;
    subState = 0;
    subTimer = 0.0f;
    DeclareSpellCard(8, kCardBonus);
    bombProof = true;
    turn = 1;
    volley = 1;
    volley2 = -1;
    timerB = 0.0f;
    timerC = 0.0f;
    savedRect = shotRect;
    shotRect = kOpenFanShotRect;
}

void CBossCF3::OpenFanPhase(float frameDelta) {
    constexpr int kOpening = 5;
    switch (subState) {
        case kDeclaring:
            if (MoveToPoint(frameDelta, 159, 80)) {
                fanState = FanOpeningWide;
                fanHalfWidth = 0;
                fanHalfHeight = 1;
                subState = kOpening;
            }
            return;
        case kOpening:
            OpenFanStep();
            return;
        case 0:
            owner->CreateNarrowSpiralRing(224 + owner->Random() % 80, 340 + owner->Random() % 70,
                                          100.0f, turn);
            owner->PlaySe(se::Gathering);
            subState = 1;
            subTimer = 0.0f;
            break;
        case 1:
            WaitThenWander(frameDelta, 2.0f, 30, 2, 80, 2);
            break;
        default:
            if (MoveToTarget(frameDelta)) {
                baseAngle = Aim();
                turn = -turn;
                subState = 0;
            }
            break;
    }
    if (Every(timerB, 1.3f, frameDelta)) {
        // The ring changes side each time. Its aim is measured from its own starting point, so
        // that the first of the eight chips heads for the player.
        const int qx = CentreX() + 80 * volley;
        const int qy = CentreY() + owner->Random() % 40;
        const float aim = owner->AngleToPlayer(static_cast<float>(qx), static_cast<float>(qy));
        for (int i = 0; i < 8; ++i) {
            owner->CreateChipAccelShot(qx, qy, 200, aim + Ratio(i, kPi / 4.0f), 200, 120,
                                       chipcolour::Cyan);
        }
        volley = -volley;
        owner->PlaySe(se::RingBurst);
    }
    if (Every(timerC, 1.8f, frameDelta)) {
        // volley2 starts at -1, so the fans come from x = 64, then 384. Each has 15 headings at
        // three speeds, 45 shots.
        const int gx = 224 + 160 * volley2;
        constexpr int kTopY = 61;
        const float aim = owner->AngleToPlayer(static_cast<float>(gx), static_cast<float>(kTopY));
        for (int i = -7; i <= 7; ++i) {
            for (const int shotSpeed : {140, 110, 80}) {
                owner->CreateMiddleShot(gx, kTopY, shotSpeed, aim + Ratio(i, kPi / 16.0f),
                                        bulletcolour::Orange);
            }
        }
        volley2 = -volley2;
        owner->PlaySe(se::EnemyShot2);
    }
    if (life <= kOpenFanEnd) {
        if (fanState != FanHidden && subState != kOpening) {
            // The rect stored when the fan became whole goes back here; otherwise the wide one
            // would outlast the fan.
            shotRect = savedRect;
        }
        fanState = FanHidden;
        EndPhase({true, true, true, 1}, kDeclaring);
    }
}

// The escorts are spawned once, in state 0. States 0 and 1 return early, so the emitters start
// with her first flight; after that states 2 and 3 alternate between flying and resting.
void CBossCF3::IceEmittersPhase(float frameDelta) {
    switch (subState) {
        case kDeclaring:
            if (FlyAndDeclare(frameDelta, 9)) {
                turn = 1;
            }
            return;
        case 0:
            owner->SpawnBossCF3Escorts(CentreX(), CentreY());
            subState = 1;
            subTimer = 0.0f;
            return;
        case 1:
            WaitThenWander(frameDelta, 3.5f, 40, 2, 100, 2);
            return;
        case 2:
            ArriveThen(frameDelta, 3);
            break;
        default:
            WaitThenWander(frameDelta, 3.5f, 40, 2, 100, 2);
            break;
    }
    if (Every(timerA, 1.2f, frameDelta)) {
        const int ex = 224 - 150 * turn + owner->Random() % 10;
        owner->SpawnIceEmitter(ex, 51, 70 + owner->Random() % 20, 0.35f, turn);
        owner->PlaySe(se::RingBurst);
        // The side changes after a spawn made at rest. One made in flight leaves turn alone, so
        // the next emitter appears on the same side, near x = 74 for 1 or 374 for -1.
        if (subState == 3) {
            turn = -turn;
        }
    }
    if (life < kSecondEmitterLife && Every(timerB, 2.1f, frameDelta)) {
        const int ex = CentreX() + owner->Random() % 10;
        owner->SpawnIceEmitter(ex, 51, 70 + owner->Random() % 20, 0.35f, turn);
        owner->PlaySe(se::RingBurst);
    }
}

// The patterns stack up: the falling ice runs at every level, and levels 1 to 4 each add one on
// its own timer. The level test stands before Every, so the timer of a pattern that is off stands
// still. The negated angles make patterns turn against each other.
void CBossCF3::FireLastCardVolleys(float frameDelta) {
    const int cx = CentreX();
    const int cy = CentreY();
    if (level >= 2 && Every(timerC, 0.08f, frameDelta)) {
        // Levels 5 and 2 share one timer: with both on, they take turns.
        if (level >= kMaxLevel && (volley2 ^= 1) == 1) {
            for (int i = -2; i <= 2; ++i) {
                owner->CreateChipShotB(cx, cy, 160 + 10 * i,
                                       baseAngle + kPi / 3.0f + Ratio(i, kPi / 18.0f),
                                       chipcolour::Blue);
            }
        } else {
            for (int i = 0; i < 3; ++i) {
                owner->CreateChipShot(cx, cy, 140 - 10 * i, Ratio(i, kPi / 20.0f) - baseAngle,
                                      chipcolour::Green);
            }
        }
    }
    if (level >= 4 && Every(starTimer, 0.3f, frameDelta)) {
        owner->CreateBigStarShot(cx, cy, 80, -baseAngle2, bulletcolour::White);
    }
    if (level >= 3 && Every(brakeTimer, 0.15f, frameDelta)) {
        for (int i = -1; i <= 1; ++i) {
            owner->CreateBrakeShotFrom(cx, cy, 240 - 40 * i, 100,
                                       baseAngle2 + Ratio(i, kPi / 10.0f), 100, 0);
        }
    }
    if (level >= 1 && Every(timerB, 0.1f, frameDelta)) {
        for (int i = 0; i < 3; ++i) {
            owner->CreateMiddleShot(cx, cy, 80 + 10 * i, baseAngle + Ratio(i, kPi / 15.0f),
                                    bulletcolour::Blue);
        }
        owner->PlaySe(se::EnemyShot2);
    }
    if (Every(timerA, 0.5f, frameDelta)) {
        const int k = iceTick;
        iceTick = (iceTick + 1) % kIceTicks;
        if (k < kIceTicksFiring) {
            // Ticks 0 to 6 fire, 7 to 10 are a 2 s rest. r0 runs from -108 degrees at k = 0 to -72
            // at k = 6, so the first call's headings go from -18 to 18 degrees and the second
            // call's from 198 to 162, a mirror image across the vertical.
            const float r0 = static_cast<float>(k - 18) * kPi / 30.0f;
            const float t = r0 + angles::kFullTurn / 3.0f;
            for (int i = 0; i < 3; ++i) {
                owner->CreateIceFallShot(cx, cy, 130 + 70 * i, 100, r0 + kPi / 2.0f, t + kPi / 2.0f,
                                         80 + 40 * i, -0.15f);
                owner->CreateIceFallShot(cx, cy, 130 + 70 * i, 100, kPi / 2.0f - r0, kPi / 2.0f - t,
                                         80 + 40 * i, 0.15f);
            }
            owner->PlaySe(se::RingBurst);
        }
    }
}

// State 0 raises the level every 2 s, so all patterns are on after about 10 s. From then on states
// 2 and 3 alternate waiting and flying, and life sets the level.
void CBossCF3::LastCardPhase(float frameDelta) {
    switch (subState) {
        case kDeclaring:
            if (FlyAndDeclare(frameDelta, 10)) {
                baseAngle = RandomDegrees(180);
                baseAngle2 = RandomDegrees(180);
                owner->hudMarker = true;
                level = 0;
                iceTick = 0;
            }
            return;
        case 0:
            if (Waited(frameDelta, 2.0f)) {
                owner->PlaySe(se::Whoosh);
                if (++level == kMaxLevel) {
                    subState = 2;
                }
            }
            break;
        case 2:
            if (Waited(frameDelta, 8.0f)) {
                SetRandomTarget(2, 2, 180, 80);
                subState = 3;
            }
            break;
        default:
            if (MoveToTarget(frameDelta)) {
                subState = 2;
            }
            break;
    }
    if (subState == 2 || subState == 3) {
        // The attack thins out as life falls. The first step above life wins, so the table must
        // stay ascending: life 100000 passes 90000, stops at 120000 and gives level 3. At 150000
        // or more nothing matches and level 5 stays.
        constexpr int kLevelSteps[] = {30000, 60000, 90000, 120000, 150000};
        level = kMaxLevel;
        for (int i = 0; i < kMaxLevel; ++i) {
            if (life < kLevelSteps[i]) {
                level = i;
                break;
            }
        }
    }
    baseAngle = angles::WrapTurnOnce(baseAngle + 2.0f * frameDelta);
    baseAngle2 = angles::WrapTurnOnce(baseAngle2 + 2.0f * frameDelta);
    FireLastCardVolleys(frameDelta);
}
