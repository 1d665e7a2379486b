// The stage-3 boss's attacks once it can be hurt: the opening lasers, then
// sweeps and laser columns, rotating rings with the platform's fire, and
// laser curtains, round and round until it falls.
#include "boss/stage3/Boss3Tuning.h"
#include "boss/stage3/CBoss3.h"
#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
// Every laser column hangs from this line and opens, holds and fades alike.
constexpr int kLaserTop = 150;
// These three values and kLaserTop go to every laser call in the phases below, so a change here
// alters the opening, the aimed lasers and the curtains together.
constexpr float kLaserDelay = 0.5f;
constexpr float kLaserHold = 0.1f;
constexpr int kLaserFade = 400;

constexpr float kOpeningWait = 2.0f;
constexpr float kOpeningLaserGap = 0.5f;
// Both sets mirror about x 226.5: the outer and the inner pair of each add up to 453. The second
// set falls between the columns of the first.
constexpr int kOpeningColumns[2][4] = {{90, 207, 246, 363}, {116, 181, 272, 337}};

constexpr float kStreamPeriod = 0.05f;
// Ten degrees a volley. Counting from -9 to 15, the spread goes from -90 through 0 to 150 degrees,
// 25 volleys in all.
constexpr float kStreamStep = angles::kPi / 18.0f;
constexpr int kStreamStart = -9;
constexpr int kLastStreamVolley = 15;
constexpr float kAimedLaserPeriod = 0.4f;
constexpr int kAimedLasers = 6;
constexpr float kFallPeriod = 0.2f;
constexpr int kFallVolleys = 13;
constexpr int kSprayDegrees = 90;
constexpr float kLaserVolleyPeriod = 0.8f;
constexpr int kLaserVolleys = 3;
constexpr int kRandomColumnX = 200;
constexpr int kRandomColumnSpread = 200;
constexpr float kSweepsRest = 1.0f;
// Set on leaving a rest so that the next timed volley fires at once.
constexpr float kFireAtOnce = 1.0f;

constexpr float kRingTurnRate = 0.55f;
constexpr float kRingPeriod = 0.15f;
constexpr int kRingShots = 6;
// Sixty degrees, so that the six shots of a ring close the full circle; change it together with
// kRingShots.
constexpr float kRingSpacing = angles::kPi / 3.0f;
// 112.5 degrees in radians, which at 0.55 radians a second takes about 3.6 s.
constexpr float kRingTurnLimit = 1.9634955f;
constexpr float kRingsRest = 1.0f;
constexpr int kNarrowingStart = 13;
constexpr float kNarrowingPeriod = 0.35f;
constexpr float kNarrowingStep = angles::kPi / 36.0f;
// Keeps the last pair apart: at volley 0 the step adds nothing, and this leaves about 0.6 degrees
// either side of the aim instead of two bullets on one line.
constexpr float kNarrowingGap = 0.01f;
constexpr int kEmitterSpeed = 450;
constexpr float kEmitterInterval = 0.07f;
constexpr int kEmitterShots = 10;
constexpr int kEmitterRounds = 5;
constexpr int kCrossVolleys = 21;
constexpr int kTurretPoints = 4;

constexpr float kCurtainColumnPeriod = 0.08f;
constexpr int kCurtainColumnPairs = 10;
// Ten columns 13 px apart cover 117 px. The closing pairs run from 77 to 194 and from 376 to 259,
// and the widening pairs from 220 to 103 and from 233 to 350, mirrored about the same middle as
// the opening lasers.
constexpr int kColumnStep = 13;
constexpr int kClosingLeft = 77;
constexpr int kClosingRight = 376;
constexpr int kOpeningLeft = 220;
constexpr int kOpeningRight = 233;
constexpr float kCurtainRest = 1.0f;
constexpr int kFirstAimedCurtainVolley = 10;
constexpr int kLastCurtainVolley = 16;
}  // namespace

// The spread comes from the volley counter, which the caller must start and advance. At a negative
// volley the two streams are on swapped sides, at 0 they coincide on the centre, and after that
// they part again. At volley 3, for instance, they stand 30 degrees either side.
void CBoss3::FireCrossingStreams(float centre, const boss3::Layered& layers) {
    const Point body = BodyPoint();
    const float spread = static_cast<float>(volley) * kStreamStep;
    for (int layer = 0; layer < layers.count; ++layer) {
        owner->CreateEnemyShot(body.x, body.y, layers.speeds[layer], centre + spread,
                               bulletcolour::Blue);
        owner->CreateEnemyShot(body.x, body.y, layers.speeds[layer], centre - spread,
                               bulletcolour::Blue);
    }
}

// The aim is taken once for the whole spray. Each shot then adds 0 to 89 whole degrees to it,
// never less than the aim itself, and flies at baseSpeed up to baseSpeed + speedSpread - 1. A
// speedSpread of 0 would divide by zero.
void CBoss3::FireAimedSpray(int shots, int baseSpeed, int speedSpread) {
    const Point body = BodyPoint();
    const float aim = AimFrom(body);
    for (int i = 0; i < shots; ++i) {
        const float heading =
            aim + static_cast<float>(owner->Random() % kSprayDegrees) * angles::kDegree;
        const int shotSpeed = baseSpeed + owner->Random() % speedSpread;
        owner->CreateEnemyShot(body.x, body.y, shotSpeed, heading, bulletcolour::Red);
    }
}

// Reads the player's x at the moment of the call, so a series of these lays its columns along the
// path the player takes.
void CBoss3::LaserAtPlayer() {
    owner->CreateLaser2(owner->GetPlayerCentre().x, kLaserTop, kLaserDelay, kLaserHold, kLaserFade);
}

// Runs once through its steps: the platform lights, two sets of columns, then the hand-over to
// SweepsPhase.
void CBoss3::OpeningPhase(float frameDelta) {
    enum Step { Lights = 0, FirstColumns = 1, SecondColumns = 2, Closing = 3 };
    switch (subState) {
        case Lights:
            if (LightPlatform(frameDelta)) {
                subState = FirstColumns;
            }
            break;
        case FirstColumns:
        case SecondColumns:
            // The first set comes after 2 s and the second 0.5 s later. Both share this code, so
            // FirstColumns and SecondColumns must stay consecutive: their difference picks the row
            // of columns, and the increment below leads from one to the other and then to Closing.
            if (Waited(frameDelta, subState == FirstColumns ? kOpeningWait : kOpeningLaserGap)) {
                for (int column : kOpeningColumns[subState - FirstColumns]) {
                    owner->CreateLaser2(column, kLaserTop, kLaserDelay, kLaserHold, kLaserFade);
                }
                owner->PlaySe(se::Laser);
                if (subState == FirstColumns) {
                    poseRow = PoseLeft;
                }
                ++subState;
            }
            break;
        default:
            if (Waited(frameDelta, kOpeningLaserGap)) {
                // The streams of SweepsPhase do not set their own start; without this they would
                // begin in the middle of the sweep.
                volley = kStreamStart;
                phase = Sweeps;
                subState = 0;
                poseRow = PoseRight;
            }
            break;
    }
}

// One counter, volley, serves every step in turn, so each change of step goes through moveOn,
// which zeroes it. Only the streams start elsewhere, at -9, and OpeningPhase sets that.
// CurtainsPhase comes back in at Falls, so the streams and the aimed lasers are not part of the
// loop.
void CBoss3::SweepsPhase(float frameDelta) {
    enum Step { Streams = 0, AimedLasers = 1, Falls = 2, Spray = 3, LaserVolleys = 4, Lights = 5 };
    const boss3::Tuning& tune = boss3::Tune(patternRow);
    const auto moveOn = [this](int step, int pose) {
        volley = 0;
        subState = step;
        poseRow = pose;
    };
    switch (subState) {
        case Streams:
            if (EveryPast(timerA, kStreamPeriod, frameDelta)) {
                FireCrossingStreams(angles::kDown, tune.streams);
                owner->PlaySe(se::EnemyShot2);
                // The two streams cross below the boss.
                if (++volley > kLastStreamVolley) {
                    moveOn(AimedLasers, PoseLeft);
                }
            }
            break;
        case AimedLasers:
            if (EveryPast(timerA, kAimedLaserPeriod, frameDelta)) {
                LaserAtPlayer();
                owner->PlaySe(se::Laser);
                if (++volley >= kAimedLasers) {
                    moveOn(Falls, PoseCasting);
                }
            }
            break;
        case Falls:
            if (EveryPast(timerA, kFallPeriod, frameDelta)) {
                // Only fire points 2 and 3 drop these, each with fallsPerPoint shots a volley,
                // over 13 volleys.
                for (int point : {2, 3}) {
                    const Point from = FirePoint(point);
                    for (int i = 0; i < tune.fallsPerPoint; ++i) {
                        owner->CreateFallShot(from.x, from.y, bulletcolour::Green);
                    }
                }
                owner->PlaySe(se::EnemyShot);
                if (++volley >= kFallVolleys) {
                    moveOn(Spray, PoseRight);
                }
            }
            break;
        case Spray:
            if (EveryPast(timerA, tune.sprayPeriod, frameDelta)) {
                FireAimedSpray(tune.sprayShots, tune.sprayBaseSpeed, tune.spraySpeedSpread);
                owner->PlaySe(se::EnemyShot2);
                if (++volley >= tune.sprayVolleys) {
                    moveOn(LaserVolleys, PoseLeft);
                }
            }
            break;
        case LaserVolleys:
            if (EveryPast(timerA, kLaserVolleyPeriod, frameDelta)) {
                // The first two volleys are a single laser at the player. The third adds two
                // columns at random x from 200 to 399, which may fall close together, and ends the
                // step.
                if (++volley < kLaserVolleys) {
                    LaserAtPlayer();
                    owner->PlaySe(se::Laser);
                } else {
                    for (int i = 0; i < 2; ++i) {
                        const int column = kRandomColumnX + owner->Random() % kRandomColumnSpread;
                        owner->CreateLaser2(column, kLaserTop, kLaserDelay, kLaserHold, kLaserFade);
                    }
                    LaserAtPlayer();
                    moveOn(Lights, PoseStill);
                }
            }
            break;
        case Lights:
            if (LightPlatform(frameDelta)) {
                // One past the last named step, which the default case takes as the closing rest.
                subState = Lights + 1;
            }
            break;
        default:
            if (EveryPast(timerA, kSweepsRest, frameDelta)) {
                // Set after the rest has run out, and larger than the 0.15 s ring period, so the
                // rings start without a further wait.
                timerA = kFireAtOnce;
                phase = Rings;
                // FirstRings adds to this angle and ends on its limit, so it has to start from 0.
                baseAngle = 0.0f;
                moveOn(0, PoseRight);
            }
            break;
    }
}

// Attacks sit on the even steps up to Crosses, and the odd steps between them are rests that the
// default case handles. An attack ends by moving to the rest after it, and the rest increments
// again, so a new step has to keep this alternation and the pose table in line.
void CBoss3::RingsPhase(float frameDelta) {
    enum Step {
        FirstRings = 0,
        NarrowingPairs = 2,
        SecondRings = 4,
        Emitters = 6,
        AimingRest = 7,
        Crosses = 8,
        Lights = 9,
        Leaving = 10,
    };
    // The pose each rest leaves with.
    constexpr int kRestPoses[] = {PoseStill, PoseCasting, PoseStill, PoseRight,
                                  PoseStill, PoseCasting, PoseStill, PoseRight};
    const boss3::Tuning& tune = boss3::Tune(patternRow);
    const Point body = BodyPoint();
    switch (subState) {
        case FirstRings:
        case SecondRings: {
            // The angle grows with time on every frame, not per volley, so the length of the
            // attack does not depend on how many rings are fired.
            baseAngle += kRingTurnRate * frameDelta;
            const boss3::Layered& rings =
                subState == FirstRings ? tune.firstRings : tune.secondRings;
            if (EveryPast(timerA, kRingPeriod, frameDelta)) {
                // Two six-shot rings turning opposite ways.
                for (int i = 0; i < kRingShots; ++i) {
                    const float turn = static_cast<float>(i) * kRingSpacing;
                    for (int layer = 0; layer < rings.count; ++layer) {
                        owner->CreateEnemyShot(body.x, body.y, rings.speeds[layer],
                                               angles::kDown + baseAngle + turn, bulletcolour::Red);
                        owner->CreateEnemyShot(body.x, body.y, rings.speeds[layer],
                                               angles::kDown - baseAngle + turn, bulletcolour::Red);
                    }
                }
                owner->PlaySe(se::EnemyShot2);
            }
            if (baseAngle > kRingTurnLimit) {
                poseRow = PoseStill;
                // Prepares the counter for the attack after the coming rest: the narrowing pairs
                // count down from 13, the emitters count up from 0.
                volley = subState == FirstRings ? kNarrowingStart : 0;
                ++subState;
            }
            break;
        }
        case NarrowingPairs:
            if (EveryPast(timerA, kNarrowingPeriod, frameDelta)) {
                // At volley 13 this is 65 degrees plus the gap, and each volley takes off 5
                // degrees.
                const float spread = static_cast<float>(volley) * kNarrowingStep + kNarrowingGap;
                for (int n = 0; n < kTurretPoints; ++n) {
                    const Point from = FirePoint(n);
                    // Each point aims for itself and anew at every volley, so the four pairs close
                    // on the player from different places.
                    const float aim = AimFrom(from);
                    for (int layer = 0; layer < tune.narrowingPairs.count; ++layer) {
                        const int shotSpeed = tune.narrowingPairs.speeds[layer];
                        owner->CreateMiddleShot(from.x, from.y, shotSpeed, aim + spread,
                                                bulletcolour::Green);
                        owner->CreateMiddleShot(from.x, from.y, shotSpeed, aim - spread,
                                                bulletcolour::Green);
                    }
                }
                owner->PlaySe(se::EnemyShot);
                // The pairs close from about 65 degrees either side onto the aim.
                if (--volley < 0) {
                    volley = 0;
                    baseAngle = 0.0f;
                    subState = NarrowingPairs + 1;
                }
            }
            break;
        case Emitters:
            if (EveryPast(timerA, tune.emitterPeriod, frameDelta)) {
                for (int n = 0; n < kTurretPoints; ++n) {
                    const Point from = FirePoint(n);
                    // Five rounds from four points start 20 streams, each aimed from its own point
                    // when it is started.
                    owner->SpawnShotStream(from.x, from.y, kEmitterSpeed, AimFrom(from), 0,
                                           kEmitterInterval, kEmitterShots, bulletcolour::Red, 0);
                }
                if (++volley >= kEmitterRounds) {
                    volley = 0;
                    subState = AimingRest;
                }
            }
            break;
        case Crosses:
            if (EveryPast(timerA, tune.crossPeriod, frameDelta)) {
                // The extra turn of the loop, n equal to kTurretPoints, fires from the body, so a
                // volley is 5 origins by 3 arms, 15 shots. FirePoint is not called with that
                // index.
                for (int n = 0; n <= kTurretPoints; ++n) {
                    const Point from = n < kTurretPoints ? FirePoint(n) : body;
                    for (int arm = -1; arm <= 1; ++arm) {
                        owner->CreateMiddleShot(
                            from.x, from.y, tune.crossSpeed,
                            baseAngle + static_cast<float>(arm) * angles::kHalfPi,
                            bulletcolour::White);
                    }
                }
                owner->PlaySe(se::EnemyShot2);
                if (++volley >= kCrossVolleys) {
                    // Besides ending this count, the 0 is what CurtainsPhase starts its first
                    // columns from.
                    volley = 0;
                    poseRow = PoseStill;
                    subState = Lights;
                }
            }
            break;
        case Lights:
            if (LightPlatform(frameDelta)) {
                subState = Leaving;
            }
            break;
        case Leaving:
            if (EveryPast(timerA, kRingsRest, frameDelta)) {
                timerA = kFireAtOnce;
                phase = Curtains;
                subState = 0;
                baseAngle = AimFrom(body);
                poseRow = PoseLeft;
            }
            break;
        default:
            // The rests between the attacks.
            if (EveryPast(timerA, kRingsRest, frameDelta)) {
                // Only the odd entries, 1, 3, 5 and 7, are read; the even ones just hold the
                // places of the attacks.
                poseRow = kRestPoses[subState];
                // After these two rests the second rings and the crosses fire at once. The
                // narrowing pairs and the emitters get no such start and wait out their own period
                // first.
                if (subState == NarrowingPairs + 1 || subState == AimingRest) {
                    timerA = kFireAtOnce;
                }
                if (subState == AimingRest) {
                    // The one aim for the whole cross attack, taken from the body as late as
                    // possible.
                    baseAngle = AimFrom(body);
                }
                ++subState;
            }
            break;
    }
}

// Two laser curtains with a rest after each, then the crossing streams twice, first straight down
// and then at the player, before SweepsPhase takes over again.
void CBoss3::CurtainsPhase(float frameDelta) {
    enum Step { Closing = 0, FirstRest = 1, Widening = 2, SecondRest = 3, Curtain = 4, Aimed = 5 };
    const boss3::Tuning& tune = boss3::Tune(patternRow);
    switch (subState) {
        case Closing:
        case Widening:
            if (EveryPast(timerA, kCurtainColumnPeriod, frameDelta)) {
                // The third pair, volley 2, stands 26 px in from the edges when closing, at 103
                // and 350, and 26 px out from the middle when widening, at 194 and 259.
                const int step = kColumnStep * volley;
                const bool closing = subState == Closing;
                owner->CreateLaserTimed(closing ? kClosingLeft + step : kOpeningLeft - step,
                                        kLaserTop, kLaserDelay, kLaserHold, kLaserFade);
                owner->CreateLaserTimed(closing ? kClosingRight - step : kOpeningRight + step,
                                        kLaserTop, kLaserDelay, kLaserHold, kLaserFade);
                owner->PlaySe(se::Laser);
                if (++volley >= kCurtainColumnPairs) {
                    volley = 0;
                    // Leads from Closing to FirstRest and from Widening to SecondRest, so each
                    // rest must directly follow its curtain in the enum.
                    ++subState;
                }
            }
            break;
        case FirstRest:
            if (EveryPast(timerA, tune.curtainRest, frameDelta)) {
                subState = Widening;
            }
            break;
        case SecondRest:
            if (EveryPast(timerA, kCurtainRest, frameDelta)) {
                // The columns left the counter at 0; the streams need -9 to begin at their full 90
                // degrees.
                volley = kStreamStart;
                poseRow = PoseRight;
                subState = Curtain;
            }
            break;
        case Curtain:
            if (EveryPast(timerA, kStreamPeriod, frameDelta)) {
                FireCrossingStreams(angles::kDown, tune.curtains);
                owner->PlaySe(se::EnemyShot2);
                ++volley;
                // The counter has already moved on, so the sprays come at 10 to 15: six volleys
                // with two red shots each, over the last part of the sweep.
                if (volley >= kFirstAimedCurtainVolley && volley < kLastCurtainVolley) {
                    FireAimedSpray(2, tune.aimedPairBaseSpeed, tune.aimedPairSpeedSpread);
                }
                if (volley >= kLastCurtainVolley) {
                    // Rewound so that the aimed streams make the same 25 volleys as the downward
                    // ones.
                    volley = kStreamStart;
                    subState = Aimed;
                }
            }
            break;
        default:
            if (EveryPast(timerA, kStreamPeriod, frameDelta)) {
                // The centre is aimed again at every volley, so the whole pattern turns with the
                // player while it opens.
                FireCrossingStreams(AimFrom(BodyPoint()), tune.curtains);
                owner->PlaySe(se::EnemyShot2);
                if (++volley >= kLastCurtainVolley) {
                    // Back to the falling shots, past the sweep and the aimed lasers.
                    volley = 0;
                    poseRow = PoseStill;
                    phase = Sweeps;
                    // This is Falls in the step enum of SweepsPhase, which is local to that
                    // method; renumbering it there means changing this too. Falls counts from 0,
                    // hence the reset above.
                    subState = 2;
                }
            }
            break;
    }
}
