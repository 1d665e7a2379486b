// The first form: three plain attacks and cards 0-4, ending at the life floor.
#include <algorithm>
#include <cmath>

#include "boss/extra1/CBossCF3.h"
#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "play/background/BackgroundState.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kPi = angles::kPi;

constexpr float kChipRingPeriod = 0.8f;
constexpr int kChipRingDirections = 30;
constexpr int kChipRingLayers = 3;
// The End values are life points tested with <= and must fall from phase to phase. She starts at
// 370000, so this attack lasts for 40001 points of damage and the next for 40000.
constexpr int kChipRingsEnd = 329999;

constexpr int kHandOffsetX = -20;
constexpr int kHandOffsetY = 25;
// A sweep covers steps -9 to 9, 19 in all; kSweepLast is the first step beyond it. At pi/16 a
// step, it reaches 101.25 degrees to each side of the aim.
constexpr int kSweepFirst = -9;
constexpr int kSweepLast = 10;
constexpr int kSweepsPerRound = 6;
constexpr int kFanSweepsEnd = 289999;
constexpr int kFanCardSpeed = 150;

constexpr float kTurningChipPeriod = 0.6f;
constexpr int kTurningChipsEnd = 259999;

constexpr int kBallsThrown = 3;
constexpr int kSlowRings = 6;
constexpr int kSplashBallsEnd = 219999;

constexpr int kSpiralFrames = 150;
constexpr int kBurstRings = 10;
constexpr int kSpiralBurstEnd = 159999;

constexpr int kSlideAltSpeed = 40;
constexpr int kSlideVolleys = 3;
constexpr int kDimmedFieldEnd = 84999;

constexpr int kWebFrames = 19;
constexpr int kShowerFrames = 51;
constexpr int kWallWebPairs = 9;
constexpr int kLaserWebsEnd = 34999;

constexpr int kTeleportSpeed = 600;
constexpr int kLastWaypoint = 18;
constexpr int kTeleportFadeStep = 8;
constexpr int kTeleportDimAlpha = 50;
constexpr int kTeleportFansPerLeg = 2;
// Top-left positions, since they go straight into x and y. TeleportPhase walks indices 1 to 18 and
// then wraps back to 1.
constexpr CShooting::ScreenPoint kWaypoints[kLastWaypoint + 1] = {
    {180, 60},  {90, 220}, {270, 220}, {90, 80},   {180, 240}, {270, 80},  {90, 220},
    {270, 220}, {180, 60}, {180, 240}, {270, 80},  {90, 80},   {270, 240}, {180, 80},
    {90, 240},  {270, 80}, {90, 80},   {180, 240}, {180, 60},
};

float Ratio(int numerator, float scale) {
    return static_cast<float>(numerator) * scale;
}
}  // namespace

// Each volley covers 30 directions, 12 degrees apart, the first of them on the aim. The three
// layers take 250, 170 and 90, so chips that start together draw apart into three rings.
void CBossCF3::ChipRingsPhase(float frameDelta) {
    Wander(frameDelta, 2.0f, 40, 3, 100);
    if (Every(timerA, kChipRingPeriod, frameDelta)) {
        const float aim = Aim();
        for (int i = 0; i < kChipRingDirections; ++i) {
            for (int k = 0; k < kChipRingLayers; ++k) {
                owner->CreateChipShot(CentreX(), CentreY(), 250 - 80 * k,
                                      aim + Ratio(i, angles::kFullTurn / kChipRingDirections),
                                      chipcolour::Cyan);
            }
        }
        owner->PlaySe(se::RingBurst);
    }
    if (life <= kChipRingsEnd) {
        EndPhase({false, false, false, 0}, kDeclaring);
    }
}

// Fires one step of a sweep, volley * pi/16 away from baseAngle. volley2 counts the rounds from 0
// to 5, so the stop shot's first number falls from 260 to 160 on the way forward and from 220 to
// 120 on the way back.
void CBossCF3::FireFanSweep(int toward) {
    const int hx = CentreX() + kHandOffsetX;
    const int hy = CentreY() + kHandOffsetY;
    const float c = baseAngle + Ratio(volley, kPi / 16.0f);
    const bool forward = toward > 0;
    owner->CreateIceStopShot(hx, hy, (forward ? 260 : 220) - 20 * volley2, forward ? 150 : 120, c,
                             0, 300);
    owner->CreateIceDriftShot(hx, hy, forward ? 160 : 100, c);
    owner->PlaySe(se::EnemyShot2);
}

// A round is a sweep forward, a sweep back and a short move; a second's rest follows six rounds.
// The sweeps advance one step per update, so their pace does not depend on frameDelta.
void CBossCF3::FanSweepsPhase(float frameDelta) {
    const int hx = CentreX() + kHandOffsetX;
    const int hy = CentreY() + kHandOffsetY;
    switch (subState) {
        case kDeclaring:
            if (FlyAndDeclare(frameDelta, 0)) {
                speed = kFanCardSpeed;
            }
            // Leaving here skips the life test at the bottom, so the card cannot end during its
            // opening flight.
            return;
        case 0:
            baseAngle = owner->AngleToPlayer(static_cast<float>(hx), static_cast<float>(hy));
            volley = kSweepFirst;
            poseRow = PoseFan;
            subState = 1;
            break;
        case 1:
            FireFanSweep(1);
            if (++volley == kSweepLast) {
                // The way back is aimed afresh. volley is 10 here, one step outside the sweep, so
                // it is set to 9 before the count runs down.
                baseAngle = owner->AngleToPlayer(static_cast<float>(hx), static_cast<float>(hy));
                volley = kSweepLast - 1;
                subState = 2;
            }
            break;
        case 2:
            FireFanSweep(-1);
            if (--volley < kSweepFirst) {
                poseRow = 0;
                SetWanderTarget(30, 3, 80);
                subState = 3;
            }
            break;
        case 3:
            if (MoveToTarget(frameDelta)) {
                if (++volley2 < kSweepsPerRound) {
                    subState = 0;
                } else {
                    volley2 = 0;
                    subState = 4;
                    subTimer = 0.0f;
                }
            }
            break;
        default:
            if (Waited(frameDelta, 1.0f)) {
                subState = 0;
            }
            break;
    }
    if (life <= kFanSweepsEnd) {
        owner->CreateLifeRecover(CentreX(), CentreY());
        EndPhase({false, true, true, 0}, kDeclaring);
    }
}

void CBossCF3::TurningChipsPhase(float frameDelta) {
    if (subState == kDeclaring) {
        FlyAndPose(frameDelta);
        return;
    }
    Wander(frameDelta, 4.0f, 40, 3, 100);
    if (Every(timerA, kTurningChipPeriod, frameDelta)) {
        const float aim = Aim();
        for (int i = 0; i < 24; ++i) {
            for (int k = 0; k < 3; ++k) {
                owner->CreateChipShot(CentreX(), CentreY(), 250 - 60 * k,
                                      aim + Ratio(i, kPi / 12.0f) + Ratio(k * turn, 0.04f),
                                      chipcolour::Blue);
            }
        }
        turn = -turn;
        owner->PlaySe(se::RingBurst);
    }
    if (life <= kTurningChipsEnd) {
        EndPhase({true, false, false, 0}, kDeclaring);
    }
}

// Three balls go at the player, each followed by a move and a pause; then come five balls on the
// far side, six quick rings and a rest. volley counts first the balls and then the rings.
void CBossCF3::SplashBallsPhase(float frameDelta) {
    const int cx = CentreX();
    const int cy = CentreY();
    switch (subState) {
        case kDeclaring:
            FlyAndDeclare(frameDelta, 1);
            return;
        case 0:
            owner->CreateSplashBall(cx, cy, 350, Aim(), 200, 3);
            SetWanderTarget(60, 2, 100);
            owner->PlaySe(se::EnemyShot);
            subState = 1;
            break;
        case 1:
            ArriveThen(frameDelta, 2);
            break;
        case 2:
            if (Waited(frameDelta, 0.5f)) {
                subState = ++volley < kBallsThrown ? 0 : 3;
                timerA = 0.0f;
            }
            break;
        case 3:
            if (Every(timerA, 1.0f, frameDelta)) {
                // The five balls fan out round the direction away from the player, 60 degrees
                // apart. The square of m gives both sides the same number: 350 at the ends, 260
                // next to them and 230 in the middle.
                const float away = Aim() + kPi;
                for (int m = -2; m <= 2; ++m) {
                    owner->CreateSplashBall(cx, cy, 230 + 30 * m * m, away + Ratio(m, kPi / 3.0f),
                                            130, 2);
                }
                owner->PlaySe(se::EnemyShot);
                poseRow = PoseFan;
                subState = 4;
                subTimer = 0.0f;
            }
            break;
        case 4:
            if (Waited(frameDelta, 1.0f)) {
                poseRow = PoseCasting;
                // volley is still 3 from the balls. Left so, the rings would begin at 220 instead
                // of 280 and stop after three instead of six.
                volley = 0;
                timerA = 0.0f;
                subState = 5;
            }
            break;
        case 5:
            if (Every(timerA, 0.1f, frameDelta)) {
                const float aim = Aim();
                for (int i = 0; i < 16; ++i) {
                    owner->CreateIceSlowShot(cx, cy, 280 - 20 * volley, 100,
                                             aim + Ratio(i, kPi / 8.0f), 150);
                }
                owner->PlaySe(se::RingBurst);
                if (++volley == kSlowRings) {
                    poseRow = 0;
                    subState = 6;
                    subTimer = 0.0f;
                }
            }
            break;
        default:
            if (Waited(frameDelta, 1.2f)) {
                // volley stands at 6 after the rings; without this reset the next round would go
                // on to the five balls after a single throw.
                volley = 0;
                subState = 0;
            }
            break;
    }
    if (life <= kSplashBallsEnd) {
        owner->CreateBombGageUp(cx, cy);
        EndPhase({true, true, true, 0}, kDeclaring);
    }
}

// Places four shots on a growing spiral. u turns 9 degrees per step, to the side given by turn,
// and the distance grows with volley: the first arm is 20 from her centre at step 0 and 169 at
// step 149.
void CBossCF3::FireSpiralStep() {
    const int cx = CentreX();
    const int cy = CentreY();
    const float v = static_cast<float>(volley);
    const float u = baseAngle + v * kPi / 20.0f * static_cast<float>(turn);
    const float t = static_cast<float>(turn);
    // radius scales the distance v + 20, offset moves the starting place round the circle, and
    // heading is added to u, not to the shifted angle.
    struct Arm {
        float radius;
        float offset;
        int maxSpeed;
        float heading;
        int accel;
    };
    const Arm arms[] = {
        {1.0f, 0.0f, 160, kPi / 2.0f, 180},
        {0.9f, t * kPi / 40.0f, 120, -kPi / 2.0f, 140},
        {0.5f, t * kPi / 80.0f, 100, kPi / 8.0f, 80},
        {0.5f, 3.0f * t * kPi / 80.0f, 100, 7.0f * kPi / 8.0f, 80},
    };
    for (const Arm& arm : arms) {
        const float r = arm.radius * (v + 20.0f);
        const float at = u + arm.offset;
        owner->CreateInvincibleShot(cx + static_cast<int>(std::cos(at) * r),
                                    cy + static_cast<int>(std::sin(at) * r), arm.maxSpeed,
                                    u + arm.heading, 0, arm.accel, 0);
    }
    owner->PlaySe(se::EnemyShot2);
}

// Draws the spiral one step per update for 150 updates, fires ten aimed rings, then holds the
// timed-shot signal at 1 for two seconds. Each repeat takes a new random angle and the opposite
// turn.
void CBossCF3::SpiralBurstPhase(float frameDelta) {
    switch (subState) {
        case kDeclaring:
            // FlyAndPose does not set volley or baseAngle, so both must be ready here before the
            // first spiral step uses them.
            if (FlyAndPose(frameDelta)) {
                turn = 1;
                baseAngle = RandomDegrees(360);
                volley = 0;
            }
            return;
        case 0:
            FireSpiralStep();
            if (++volley == kSpiralFrames) {
                volley = 0;
                subTimer = 0.0f;
                subState = 1;
            }
            break;
        case 1:
            if (Waited(frameDelta, 0.05f)) {
                const float aim = Aim();
                // Turns the whole ring by 0 to 0.45 of the 11.25 degrees between two shots. A draw
                // of 7 gives 0.35, which is about 3.9 degrees.
                const float shift = 0.05f * static_cast<float>(owner->Random() % 10);
                for (int i = 0; i < 32; ++i) {
                    owner->CreateInvincibleShot(CentreX(), CentreY(), 250 - 5 * volley,
                                                aim + (static_cast<float>(i) + shift) * kPi / 16.0f,
                                                0, 250, 3);
                }
                owner->PlaySe(se::EnemyShot);
                if (++volley == kBurstRings) {
                    subState = 2;
                }
            }
            break;
        case 2:
            if (Waited(frameDelta, 0.5f)) {
                owner->SignalTimedShots(1);
                owner->PlaySe(se::Whoosh);
                subTimer = 0.0f;
                subState = 3;
            }
            break;
        default:
            if (Waited(frameDelta, 2.0f)) {
                owner->SignalTimedShots(0);
                baseAngle = RandomDegrees(360);
                turn = -turn;
                volley = 0;
                subState = 0;
            }
            break;
    }
    if (life <= kSpiralBurstEnd) {
        EndPhase({true, false, false, 0}, kDeclaring);
    }
}

// Each shot is aimed from its own random start, so the five aims differ. A draw of 200 leaves 46
// after % 154 and puts the start at x = 270.
void CBossCF3::FireSlideRain() {
    constexpr int kTopY = 41;
    for (int i = 0; i < 5; ++i) {
        const int sx = 224 + owner->Random() % 154;
        const float aim = owner->AngleToPlayer(static_cast<float>(sx), static_cast<float>(kTopY));
        owner->CreateSlideMiddleShot(sx, kTopY, 130 - 10 * i, angles::kDown, 130 - 10 * i, aim,
                                     bulletcolour::Cyan);
    }
}

// Two things run side by side: the sub-states, which fire three volleys, darken and brighten the
// field and move her, and the timers at the bottom, which send shots from the top and the sides in
// every sub-state except the flight.
void CBossCF3::DimmedFieldPhase(float frameDelta) {
    const int cx = CentreX();
    const int cy = CentreY();
    switch (subState) {
        case kDeclaring:
            FlyAndDeclare(frameDelta, 2, 360);
            return;
        case 0:
            baseAngle = Aim();
            // An earlier attack may leave turn at -1, so the first side is set here. The loop
            // returns to sub-state 1, not to this one, and so does not disturb the change of
            // sides.
            turn = 1;
            poseRow = PoseCasting;
            volley = 0;
            subState = 1;
            break;
        case 1:
            if (Every(timerA, 0.3f, frameDelta)) {
                for (int i = 0; i < 12; ++i) {
                    for (int k = -3; k <= 3; ++k) {
                        // 0.22439948 is pi/14, so seven shots lie about 12.9 degrees apart round
                        // each of the 12 directions. Each later volley is shifted by a fifth of
                        // that step, about 2.6 degrees.
                        const float spread =
                            (static_cast<float>(k) + 0.2f * static_cast<float>(volley)) *
                            0.22439948f;
                        owner->CreateSlideShot(cx, cy, 150 - 30 * volley,
                                               baseAngle + Ratio(i, kPi / 6.0f) + spread,
                                               kSlideAltSpeed, 0);
                    }
                }
                if (++volley == kSlideVolleys) {
                    subState = 2;
                    subTimer = 0.0f;
                }
            }
            break;
        case 2:
            if (Waited(frameDelta, 0.8f)) {
                owner->SignalTimedShots(1);
                owner->SpawnBlueEye(224, 140, 100, 0.0f, 1);
                owner->SpawnBlueEye(224, 140, 100, kPi, -1);
                owner->PlaySe(se::Gathering);
                owner->background->dimState = BackgroundState::Darkening;
                poseRow = PoseFan;
                subState = 3;
                subTimer = 0.0f;
            }
            break;
        case 3:
            if (Waited(frameDelta, 1.0f)) {
                SetRandomTarget(2, 2, 180, 80);
                owner->SignalTimedShots(0);
                owner->background->dimState = BackgroundState::Brightening;
                poseRow = 0;
                subState = 4;
            }
            break;
        default:
            if (MoveToTarget(frameDelta)) {
                baseAngle = Aim();
                volley = 0;
                subState = 1;
            }
            break;
    }
    if (Every(timerB, 0.3f, frameDelta)) {
        FireSlideRain();
    }
    if (Every(timerC, 0.5f, frameDelta)) {
        // turn 1 starts the shots at x = 54 heading right, and turn -1 at x = 394 heading left.
        const int sx = 224 - 170 * turn;
        const float inward = turn > 0 ? 0.0f : kPi;
        for (int i = 0; i < 4; ++i) {
            const int sy = 240 + owner->Random() % 180;
            const float aim = owner->AngleToPlayer(static_cast<float>(sx), static_cast<float>(sy));
            owner->CreateSlideMiddleShot(sx, sy, 130 - 10 * i, inward, 130 - 10 * i, aim,
                                         bulletcolour::Cyan);
        }
        turn = -turn;
    }
    if (life <= kDimmedFieldEnd) {
        // The life can reach the threshold while the field is dark, before sub-state 3 brightens
        // it, so that is done here. dimState is left alone while a bomb runs.
        if (owner->background->dimState != BackgroundState::Normal && !owner->BombRunning()) {
            owner->background->dimState = BackgroundState::Brightening;
        }
        EndPhase({true, true, true, 0}, kDeclaring);
    }
}

// Webs open one per update, 19 at steps of 9 degrees and then 19 back at steps of 7.2, so the two
// sets mostly lie at different angles. Random shots for 51 updates, webs from the side walls and a
// move complete the round.
void CBossCF3::LaserWebsPhase(float frameDelta) {
    const int cx = CentreX();
    const int cy = CentreY();
    switch (subState) {
        case kDeclaring:
            FlyAndDeclare(frameDelta, 3, 360);
            return;
        case 0:
            if (volley == 0) {
                owner->PlaySe(se::Whoosh);
            }
            owner->CreateLaserWeb(cx, cy, baseAngle + Ratio(volley, kPi / 20.0f));
            if (++volley == kWebFrames) {
                subState = 1;
            }
            break;
        case 1:
            // volley is 19 on entry, so it is lowered before use and the webs run from step 18 to
            // step 0. The next sub-state counts up from that 0.
            --volley;
            owner->CreateLaserWeb(cx, cy, baseAngle + Ratio(volley, 0.12566371f));
            if (volley == 0) {
                subState = 2;
            }
            break;
        case 2: {
            const float aim = Aim();
            // The draws go into locals one by one because C++ does not fix the order in which
            // arguments are evaluated. Moving one of these lines changes which draw feeds which
            // value.
            const float o1 = RandomDegrees(120);
            const int s1 = 230 + owner->Random() % 120;
            const int m = 120 + owner->Random() % 40;
            const int d = 480 + owner->Random() % 160;
            const int s2 = 160 + owner->Random() % 80;
            const float o2 = RandomDegrees(100);
            owner->CreateSlowDownShot(cx, cy, s1, d, aim + o1, m, bulletcolour::Blue);
            owner->CreateIceSlowShot(cx, cy, s2, m, aim + o2, d);
            if (++volley == kShowerFrames) {
                volley = 0;
                timerA = 0.0f;
                subState = 3;
            }
            break;
        }
        case 3:
            if (Every(timerA, 0.1f, frameDelta)) {
                // The pairs climb from y = 400 to y = 120, the two webs of each facing one
                // another.
                const int wy = 400 - 35 * volley;
                owner->CreateLaserWeb(50, wy, 0.0f);
                owner->CreateLaserWeb(398, wy, kPi);
                owner->PlaySe(se::Whoosh);
                if (++volley == kWallWebPairs) {
                    volley = 0;
                    SetWanderTarget(40, 2, 60);
                    subState = 4;
                }
            }
            break;
        default:
            if (MoveToTarget(frameDelta)) {
                baseAngle = Aim();
                subState = 0;
            }
            break;
    }
    if (life <= kLaserWebsEnd) {
        EndPhase({true, true, true, 1}, kDeclaring);
    }
}

// Taking half from i makes the eight directions symmetrical, from -90 to 90 degrees. None follows
// the aim itself: the nearest pass about 12.9 degrees to each side of it.
void CBossCF3::FireTeleportFan() {
    const float aim = Aim();
    for (int i = -3; i <= 4; ++i) {
        for (int j = 0; j < 5; ++j) {
            owner->CreateAccelShotFrom(CentreX(), CentreY(), -300 + 40 * j, 300 + 60 * j,
                                       aim + (static_cast<float>(i) - 0.5f) * kPi / 7.0f,
                                       100 + 40 * j, bulletcolour::Red);
        }
    }
    owner->PlaySe(se::RingBurst);
}

// Two mirrored arms swing from behind her towards the aim taken on arrival. A step is 6 degrees:
// the first pair is 39.6 degrees from the backward line at volley 7 and 171.6 at volley 29, which
// leaves 8.4 degrees open on each side of the aim.
void CBossCF3::FireTeleportArms() {
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 10; ++j) {
            const float sweep =
                (static_cast<float>(volley) - 0.6f * static_cast<float>(i) - 0.4f) * kPi / 30.0f;
            const int shotSpeed = 250 + 20 * i + 30 * j;
            owner->CreateIceDriftShot(CentreX(), CentreY(), shotSpeed, baseAngle + kPi + sweep);
            owner->CreateIceDriftShot(CentreX(), CentreY(), shotSpeed, baseAngle + kPi - sweep);
        }
    }
    owner->PlaySe(se::EnemyShot2);
}

void CBossCF3::FireTeleportTrail() {
    const float aim = Aim();
    for (int i = 0; i < 8; ++i) {
        owner->CreateAccelShotFrom(CentreX(), CentreY(), -250 + 25 * i, 280 + 70 * i, aim,
                                   180 + 20 * i, bulletcolour::Orange);
    }
    owner->PlaySe(se::RingBurst);
}

// After one charge of three seconds the card loops over sub-states 1 to 7: a leg with fans, the
// arms, a dimmed leg with a trail, then fades round a jump. A loop takes three waypoints, so the
// route repeats after six loops.
void CBossCF3::TeleportPhase(float frameDelta) {
    const auto nextWaypoint = [this]() {
        const CShooting::ScreenPoint point = kWaypoints[waypoint];
        waypoint = waypoint == kLastWaypoint ? 1 : waypoint + 1;
        return point;
    };
    switch (subState) {
        case kDeclaring:
            if (FlyAndDeclare(frameDelta, 4)) {
                speed = kTeleportSpeed;
                waypoint = 1;
            }
            return;
        case 0:
            poseRow = PoseCasting;
            if (Every(timerB, 0.05f, frameDelta)) {
                owner->SpawnChargeParticle(CentreX(), CentreY());
                owner->SpawnChargeParticle(CentreX(), CentreY());
            }
            if (Waited(frameDelta, 3.0f)) {
                const CShooting::ScreenPoint point = nextWaypoint();
                SetTarget(point.x, point.y);
                volley2 = 0;
                timerA = 0.0f;
                subState = 1;
            }
            break;
        case 1:
            // The count is tested first, so timerA rests once both fans are out. A leg that ends
            // sooner fires fewer.
            if (volley2 < kTeleportFansPerLeg && Every(timerA, 0.12f, frameDelta)) {
                FireTeleportFan();
                ++volley2;
            }
            if (MoveToTarget(frameDelta)) {
                baseAngle = Aim();
                volley = 7;
                subState = 2;
            }
            break;
        case 2:
            FireTeleportArms();
            // Compares before counting, so volley 29 is fired too: 23 updates, starting from 7.
            if (volley++ == 29) {
                const CShooting::ScreenPoint point = nextWaypoint();
                SetTarget(point.x, point.y);
                alpha = kTeleportDimAlpha;
                timerA = 0.0f;
                subState = 3;
            }
            break;
        case 3:
            if (Every(timerA, 0.05f, frameDelta)) {
                FireTeleportTrail();
            }
            if (MoveToTarget(frameDelta)) {
                baseAngle = Aim();
                volley = 10;
                subState = 4;
            }
            break;
        case 4:
            // From 50 in steps of 8 this takes 26 updates, the last one clamped to 255.
            alpha = std::min(alpha + kTeleportFadeStep, 255);
            if (alpha == 255) {
                subState = 5;
                subTimer = 0.0f;
            }
            break;
        case 5:
            if (Waited(frameDelta, 0.5f)) {
                subState = 6;
            }
            break;
        case 6:
            alpha = std::max(alpha - kTeleportFadeStep, 0);
            // The jump waits for alpha 0, so she is not seen changing place.
            if (alpha == 0) {
                const CShooting::ScreenPoint point = nextWaypoint();
                x = static_cast<float>(point.x);
                y = static_cast<float>(point.y);
                subState = 7;
            }
            break;
        default:
            alpha = std::min(alpha + kTeleportFadeStep, 255);
            if (alpha == 255) {
                const CShooting::ScreenPoint point = nextWaypoint();
                SetTarget(point.x, point.y);
                volley2 = 0;
                timerA = 0.0f;
                subState = 1;
            }
            break;
    }
    // NeverBelowOne stops her life at 1, so she passes this floor alive and enters Revival with 1
    // to 9 points left.
    if (life <= kFirstFormFloor) {
        EndPhase({true, false, true, 0}, kDeclaring);
    }
}
