// The stage-4 boss's attacks: the opening streams, the attacks that command
// the escorts and those it fires from its hand once they are gone. Each
// opens with a wander step and fires once it arrives.
#include <cmath>

#include "boss/stage4/CBoss4.h"
#include "boss/stage4/CBoss4Enemy1.h"
#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
// The hand's offset from the boss's top-left corner, which HandX and HandY add to its position.
constexpr int kHandX = 66;
constexpr int kHandY = 21;
constexpr int kShotColour = bulletcolour::Blue;

constexpr int kWanderStep = 30;
constexpr int kWanderRows = 3;
constexpr int kSwingWanderRows = 4;
constexpr int kWanderRowY = 120;

constexpr float kOpeningWait = 0.5f;
constexpr float kStreamPeriod = 0.03f;
constexpr int kStreamSteps = 16;
constexpr float kStreamStep = angles::kPi / 18.0f;
constexpr float kSecondStreamSkew = 0.01f;

constexpr int kCircleRadius = 100;
constexpr float kCircleTurnRate = 1.5f;
// Both ends lie one full turn from straight up at -pi/2: 3pi/2 one way and -5pi/2 the other. At
// 1.5 radians per second the circle takes about 4.2 s.
constexpr float kCircleEndClockwise = 3.0f * angles::kHalfPi;
constexpr float kCircleEndCounter = -5.0f * angles::kHalfPi;
constexpr float kEscortAimStagger = 0.2f;
constexpr float kCircleRest = 0.5f;

constexpr float kSwingWait = 1.5f;
constexpr float kSwingClose = 2.8f;
constexpr float kOutwardWait = 5.5f;
constexpr float kPairWait = 7.5f;
constexpr float kClosingWait = 1.0f;

constexpr float kFanPeriod = 0.3f;
constexpr int kFanVolleys = 6;
constexpr float kFiveWayStep = angles::kPi / 6.0f;
constexpr float kFourWayStep = 2.0f * angles::kPi / 9.0f;

constexpr float kSpiralStarPeriod = 0.05f;
constexpr int kSpiralStars = 8;
constexpr float kSpiralStarStep = angles::kPi / 3.0f;
constexpr int kStarTurnRate = 1;
constexpr int kStarColours = 7;

constexpr int kRainCentreX = 220;
constexpr int kRainSideX = 150;
constexpr int kRainSpreadX = 150;
constexpr int kRainY = 20;
constexpr int kRainSpeed = 130;
constexpr int kRainSpeedSpread = 50;
constexpr float kRainSlant = angles::kPi / 6.0f;
constexpr float kRainFanStep = 0.05f;
constexpr int kRainColours = 4;
constexpr int kFirstRainColour = 4;
constexpr float kRainRest = 1.0f;

constexpr float kWheelPeriod = 0.15f;
constexpr int kWheelSpokes = 11;
constexpr int kWheelVolleys = 16;
constexpr int kWheelSpeed = 200;
constexpr float kWheelOffset = angles::kPi / 12.0f;

constexpr float kStreamTurnRate = 15.0f;
constexpr int kStreamTurns = 9;

constexpr float kSweepPeriod = 0.03f;
constexpr int kSweepShots = 10;
constexpr float kSweepStep = angles::kPi / 12.0f;

// Sub-states the attacks share.
enum Step { Setting = 0, Moving = 1, Firing = 2 };
// The one-second close of an escort attack whose escorts are all down.
constexpr int kClosing = 9;

// What the rows differ in.
struct Tuning {
    int streamOffset;
    CBoss::LayerSpeeds stream;
    CBoss::LayerSpeeds ring;
    // The step times the number of frames makes one full turn in both rows: 24 steps of 15
    // degrees, or 30 of 12. Change the two together, or the ring will stay open or overlap itself.
    float ringStep;
    int ringFrames;
    CBoss::LayerSpeeds fiveWay;
    CBoss::LayerSpeeds fourWay;
    CBoss::LayerSpeeds spiralStars;
    float rainPeriod;
    int rainVolleys;
    float wheelTurnRate;
    CBoss::LayerSpeeds spiral;
    CBoss::LayerSpeeds sweep;
};

// Values go by position and must follow the order of the fields. In each layer entry the count
// comes before the speeds, and a count of 1 leaves the second speed unused.
constexpr Tuning kTunings[CBoss4::kRows] = {
    {5,
     {1, {200, 0}},
     {1, {200, 0}},
     angles::kPi / 12.0f,
     24,
     {1, {200, 0}},
     {1, {180, 0}},
     {1, {200, 0}},
     0.4f,
     6,
     0.4f,
     {1, {180, 0}},
     {1, {180, 0}}},
    {10,
     {2, {250, 150}},
     {2, {230, 150}},
     angles::kPi / 15.0f,
     30,
     {2, {250, 170}},
     {2, {220, 140}},
     {2, {230, 150}},
     0.3f,
     8,
     0.5f,
     {2, {241, 161}},
     {2, {211, 131}}},
};

const Tuning& Tune(int row) {
    // There is no range check, so patternRow has to be 0 or 1.
    return kTunings[row];
}
}  // namespace

// Uses two consecutive sub-states, first and first + 1, and does nothing in others. The caller has
// to set the next sub-state itself when this returns true; attacks with a step before the wander
// pass 1 as first.
bool CBoss4::ReachPosition(float frameDelta, int first, int rows) {
    if (subState == first) {
        SetWanderTarget(kWanderStep, rows, kWanderRowY);
        subState = first + 1;
        return false;
    }
    return subState == first + 1 && MoveToTarget(frameDelta);
}

bool CBoss4::CloseWithoutEscorts(float longWait, int longWaitState, int closingState) {
    // The second test keeps the close from being restarted on later frames. True therefore comes
    // back just once, on the frame of the switch, and the callers leave at once so that the
    // closing wait begins on the next frame.
    if (escortsLeft > 0 || subState == closingState) {
        return false;
    }
    if (subState == longWaitState && subTimer > longWait - kClosingWait) {
        subTimer = longWait - subTimer;
    } else {
        subTimer = 0.0f;
    }
    subState = closingState;
    return true;
}

int CBoss4::PairStart() const {
    // StarRain also calls ReversePair, and gets the pair 0 and 2 from here.
    return phase == OddPairSpray ? 1 : 0;
}

void CBoss4::ReversePair() {
    // The flag is shared by the pair sprays and the star rain, so one pair is turned once for a
    // set of escorts. SpawnEscorts clears it for the next set.
    if (escortsReversed) {
        return;
    }
    for (int k = PairStart(); k < kEscorts; k += 2) {
        if (CEnemy* escort = Escort(k)) {
            escort->Reverse();
        }
    }
    escortsReversed = true;
}

int CBoss4::HandX() const {
    return static_cast<int>(x) + kHandX;
}

int CBoss4::HandY() const {
    return static_cast<int>(y) + kHandY;
}

float CBoss4::AimFromHand() const {
    return owner->AngleToPlayer(static_cast<float>(HandX()), static_cast<float>(HandY()));
}

// ---- the opening ----

void CBoss4::OpeningStreamsPhase(float frameDelta) {
    const Tuning& tune = Tune(patternRow);
    const int cx = CentreX();
    const int cy = CentreY();
    // The two streams leave from points 5 px either side of the centre, or 10 px on Hard, and each
    // is aimed from its own point.
    const int right = cx + tune.streamOffset;
    const int left = cx - tune.streamOffset;
    if (subState == 0) {
        if (Waited(frameDelta, kOpeningWait)) {
            volley = 0;
            angleA = owner->AngleToPlayer(static_cast<float>(right), static_cast<float>(cy)) -
                     angles::kHalfPi;
            angleB = owner->AngleToPlayer(static_cast<float>(left), static_cast<float>(cy)) -
                     angles::kHalfPi;
            subState = 1;
        }
    } else if (subState == 1) {
        if (!EveryPast(timerA, kStreamPeriod, frameDelta)) {
            return;
        }
        // Steps of 10 degrees carry each stream from 90 degrees before the player on volley 0 to
        // 60 degrees past on volley 15. The start angles are kept from the first state, so the
        // sweep does not follow a moving player.
        const float turn = static_cast<float>(volley) * kStreamStep;
        EachLayer(tune.stream, [&](int shotSpeed) {
            owner->CreateEnemyShot(right, cy, shotSpeed, angleA + turn, kShotColour);
            owner->CreateEnemyShot(left, cy, shotSpeed, angleB + turn + kSecondStreamSkew,
                                   kShotColour);
        });
        owner->PlaySe(se::EnemyShot2);
        if (++volley >= kStreamSteps) {
            subState = 2;
        }
    } else if (Waited(frameDelta, kOpeningWait)) {
        // The next phase is set directly instead of through EndAttack, because the escorts have to
        // be called before there is anything to choose for them.
        volley = 0;
        phase = CallEscorts;
        subState = 0;
    }
}

// ---- the escort attacks ----

void CBoss4::CirclingPhase(float frameDelta) {
    // This attack does not close early: the boss finishes its circle even if its escorts fall on
    // the way.
    if (subState < Firing) {
        if (!ReachPosition(frameDelta, Setting, kWanderRows)) {
            return;
        }
        subState = Firing;
        angleA = angles::kUp;
        circleX = static_cast<int>(x);
        // The centre lies 100 px below the boss, so the starting angle of straight up is where it
        // already stands and it does not jump.
        circleY = static_cast<int>(y + static_cast<float>(kCircleRadius));
        ForEachEscort([](int k, CEnemy* escort) {
            escort->SetMode(CBoss4Enemy1::AimedFire);
            // Timers of 0.2, 0.4, 0.6 and 0.8 s by slot put the escorts out of step with one
            // another.
            escort->timerA = static_cast<float>(k + 1) * kEscortAimStagger;
        });
        return;
    }
    if (subState == Firing) {
        angleA += static_cast<float>(sign) * kCircleTurnRate * frameDelta;
        const float radius = static_cast<float>(kCircleRadius);
        x = static_cast<float>(circleX) + radius * std::cos(angleA);
        y = static_cast<float>(circleY) + radius * std::sin(angleA);
        // The second test needs no sign: a clockwise angle rises from straight up and cannot get
        // down to that end.
        if ((sign == 1 && angleA >= kCircleEndClockwise) || angleA < kCircleEndCounter) {
            // The last step usually overshoots the end, so the boss is put back on the top of the
            // circle, where it began.
            x = static_cast<float>(circleX);
            y = static_cast<float>(circleY - kCircleRadius);
            ForEachEscort([](int, CEnemy* escort) { escort->SetMode(CBoss4Enemy1::Orbiting); });
            subState = Firing + 1;
        }
    } else if (Waited(frameDelta, kCircleRest)) {
        EndAttack();
    }
}

void CBoss4::SwingAndRingPhase(float frameDelta) {
    // Checked before the switch, so the loss of the last escort cuts in at whatever sub-state the
    // attack has reached.
    if (CloseWithoutEscorts(kSwingClose, Firing, kClosing)) {
        return;
    }
    const Tuning& tune = Tune(patternRow);
    switch (subState) {
        case Setting:
        case Moving:
            if (ReachPosition(frameDelta, Setting, kSwingWanderRows)) {
                ForEachEscort([](int, CEnemy* escort) { escort->SetMode(CBoss4Enemy1::Swing); });
                subState = Firing;
            }
            break;
        case Firing:
            if (Waited(frameDelta, kSwingWait)) {
                volley = 0;
                subState = Firing + 1;
            }
            break;
        // No timer here: one shot per layer leaves on each frame, starting from angle 0 and not
        // from the player's direction. The ring closes after 24 or 30 frames.
        case Firing + 1: {
            const int cx = CentreX();
            const int cy = CentreY();
            const float angle = static_cast<float>(volley) * tune.ringStep;
            EachLayer(tune.ring, [&](int shotSpeed) {
                owner->CreateEnemyShot(cx, cy, shotSpeed, angle, kShotColour);
            });
            owner->PlaySe(se::EnemyShot2);
            if (++volley >= tune.ringFrames) {
                subState = Firing + 2;
            }
            break;
        }
        case Firing + 2:
            if (Waited(frameDelta, kSwingClose)) {
                EndAttack();
            }
            break;
        // Reached with kClosing, which lies outside the numbered steps above.
        default:
            if (Waited(frameDelta, kClosingWait)) {
                EndAttack();
            }
            break;
    }
}

void CBoss4::OutwardSpraysPhase(float frameDelta) {
    if (CloseWithoutEscorts(kOutwardWait, Firing, kClosing)) {
        return;
    }
    if (subState < Firing) {
        if (ReachPosition(frameDelta, Setting, kWanderRows)) {
            angleA = angles::kUp;
            circleX = static_cast<int>(x);
            circleY = static_cast<int>(y + static_cast<float>(kCircleRadius));
            ForEachEscort([](int, CEnemy* escort) { escort->SetMode(CBoss4Enemy1::OutwardSpray); });
            subState = Firing;
        }
    } else if (Waited(frameDelta, subState == Firing ? kOutwardWait : kClosingWait)) {
        EndAttack();
    }
}

void CBoss4::PairSprayPhase(float frameDelta) {
    // The reversal takes sub-state 0, so the wander uses 1 and 2 and the spray starts at 3.
    constexpr int kSpraying = 3;
    if (CloseWithoutEscorts(kPairWait, kSpraying, kClosing)) {
        return;
    }
    if (subState == 0) {
        ReversePair();
        subState = 1;
    } else if (subState < kSpraying) {
        if (ReachPosition(frameDelta, 1, kWanderRows)) {
            // Steps by two from 0 or 1, so the other pair keeps the mode it has. A fallen escort's
            // slot gives null and is skipped.
            for (int k = PairStart(); k < kEscorts; k += 2) {
                if (CEnemy* escort = Escort(k)) {
                    escort->SetMode(CBoss4Enemy1::WideSpray);
                }
            }
            subState = kSpraying;
        }
    } else if (Waited(frameDelta, subState == kSpraying ? kPairWait : kClosingWait)) {
        EndAttack();
    }
}

void CBoss4::StarRainPhase(float frameDelta) {
    constexpr int kRaining = 3;
    const Tuning& tune = Tune(patternRow);
    if (subState == 0) {
        ReversePair();
        subState = 1;
    } else if (subState < kRaining) {
        if (ReachPosition(frameDelta, 1, kWanderRows)) {
            ForEachEscort([](int, CEnemy* escort) { escort->SetMode(CBoss4Enemy1::StarFountain); });
            subState = kRaining;
        }
    } else if (subState == kRaining) {
        if (!EveryPast(timerA, tune.rainPeriod, frameDelta)) {
            return;
        }
        for (int i = -2; i <= 2; ++i) {
            // With sign 1 the stars start at x 370 to 519, with -1 at 70 to 219. Each of the five
            // draws its own place, speed and colour; changing the order of these draws changes the
            // pattern a given seed produces.
            const int sx = kRainCentreX + kRainSideX * sign + owner->Random() % kRainSpreadX;
            const int shotSpeed = kRainSpeed + owner->Random() % kRainSpeedSpread;
            // The slant points back across the field: stars from the right fall 30 degrees to the
            // left of straight down, and those from the left fall to the right. The five spread by
            // up to 0.1 radian to either side of that.
            const float angle = angles::kDown + static_cast<float>(sign) * kRainSlant +
                                static_cast<float>(i) * kRainFanStep;
            // Gives colours 4 to 7.
            const int colour = owner->Random() % kRainColours + kFirstRainColour;
            owner->CreateStarShot(sx, kRainY, shotSpeed, angle, colour);
        }
        owner->PlaySe(se::EnemyShot2);
        if (++volley >= tune.rainVolleys) {
            subState = kRaining + 1;
        }
    } else if (Waited(frameDelta, kRainRest)) {
        EndAttack();
    }
}

// ---- the solo attacks ----

void CBoss4::HandFansPhase(float frameDelta) {
    if (subState < Firing) {
        if (ReachPosition(frameDelta, Setting, kWanderRows)) {
            poseRow = PoseCasting;
            subState = Firing;
        }
        return;
    }
    if (!EveryPast(timerA, kFanPeriod, frameDelta)) {
        return;
    }
    const Tuning& tune = Tune(patternRow);
    const int hx = HandX();
    const int hy = HandY();
    const float aim = AimFromHand();
    // Five directions at -60, -30, 0, 30 and 60 degrees from the player, so the middle one is
    // aimed straight at them.
    for (int i = -2; i <= 2; ++i) {
        const float angle = aim + static_cast<float>(i) * kFiveWayStep;
        EachLayer(tune.fiveWay, [&](int shotSpeed) {
            owner->CreateEnemyShot(hx, hy, shotSpeed, angle, kShotColour);
        });
    }
    // The half step gives -60, -20, 20 and 60 degrees, so this fan straddles the player while the
    // one above hits the centre.
    for (int j = -1; j <= 2; ++j) {
        const float angle = aim + (static_cast<float>(j) - 0.5f) * kFourWayStep;
        EachLayer(tune.fourWay, [&](int shotSpeed) {
            owner->CreateEnemyShot(hx, hy, shotSpeed, angle, kShotColour);
        });
    }
    owner->PlaySe(se::EnemyShot2);
    if (++volley >= kFanVolleys) {
        // EndAttack leaves the pose alone, so it has to be put back here or the next attack would
        // open in the casting pose.
        EndAttack();
        poseRow = PoseStill;
    }
}

void CBoss4::HandSpiralStarsPhase(float frameDelta) {
    // The attack has two halves, each with its own wander: sub-states 0 to 2 for the first spiral
    // and 3 to 5 for its mirror image.
    constexpr int kSecondSetting = 3;
    constexpr int kSecondSpiral = 5;
    if (subState < Firing) {
        if (ReachPosition(frameDelta, Setting, kWanderRows)) {
            poseRow = PoseCasting;
            subState = Firing;
        }
        return;
    }
    if (subState == kSecondSetting || subState == kSecondSetting + 1) {
        if (ReachPosition(frameDelta, kSecondSetting, kWanderRows)) {
            poseRow = PoseCasting;
            subState = kSecondSpiral;
        }
        return;
    }
    if (!EveryPast(timerA, kSpiralStarPeriod, frameDelta)) {
        return;
    }
    const bool first = subState == Firing;
    const int turnSign = first ? 1 : -1;
    const float aim = AimFromHand();
    // The first spiral starts 90 degrees before the player and steps forward by 60, the second
    // starts 90 degrees past and steps back. The aim is taken afresh for each star, so the spiral
    // shifts with a moving player.
    const float angle = first
                            ? aim - angles::kHalfPi + static_cast<float>(volley) * kSpiralStarStep
                            : aim + angles::kHalfPi - static_cast<float>(volley) * kSpiralStarStep;
    // The eight stars take colours 1 to 7 and then 1 again.
    const int colour = volley % kStarColours + 1;
    const int hx = HandX();
    const int hy = HandY();
    EachLayer(Tune(patternRow).spiralStars, [&](int shotSpeed) {
        owner->CreateStarCurveShot(hx, hy, shotSpeed, angle, kStarTurnRate, turnSign, colour);
    });
    owner->PlaySe(se::EnemyShot2);
    if (++volley < kSpiralStars) {
        return;
    }
    poseRow = PoseStill;
    if (first) {
        // The second half counts its own eight stars. Without this reset it would end after a
        // single one.
        volley = 0;
        subState = kSecondSetting;
    } else {
        EndAttack();
    }
}

void CBoss4::StarWheelPhase(float frameDelta) {
    if (subState < Firing) {
        if (ReachPosition(frameDelta, Setting, kWanderRows)) {
            // For a player straight below, at 90 degrees, sign 1 starts at 90 + 180 - 15 = 255.
            // Sign -1 starts at 75, which the firing line negates to -75, the same as 285. Both
            // begin 15 degrees from straight up, on opposite sides.
            angleA = AimFromHand() + static_cast<float>(sign + 1) * angles::kHalfPi - kWheelOffset;
            poseRow = PoseCasting;
            subState = Firing;
        }
        return;
    }
    // The wheel turns on each frame, also between volleys, so its speed does not depend on the
    // firing period.
    angleA = angles::WrapTurnOnce(angleA + Tune(patternRow).wheelTurnRate * frameDelta);
    if (!EveryPast(timerA, kWheelPeriod, frameDelta)) {
        return;
    }
    const int hx = HandX();
    const int hy = HandY();
    for (int i = 0; i < kWheelSpokes; ++i) {
        // Eleven spokes share the full turn, about 32.7 degrees apart. Multiplying by sign mirrors
        // the turning direction.
        const float angle = static_cast<float>(sign) * angleA +
                            static_cast<float>(i) * angles::kFullTurn / kWheelSpokes;
        owner->CreateStarShot(hx, hy, kWheelSpeed, angle, i % kStarColours + 1);
    }
    owner->PlaySe(se::EnemyShot2);
    if (++volley >= kWheelVolleys) {
        EndAttack();
        poseRow = PoseStill;
    }
}

void CBoss4::SpiralStreamPhase(float frameDelta) {
    if (subState < Firing) {
        if (ReachPosition(frameDelta, Setting, kWanderRows)) {
            angleA = AimFromHand() + static_cast<float>(sign + 1) * angles::kHalfPi - kWheelOffset;
            // Keeps the starting angle so that whole turns can be counted from it below.
            angleC = angleA;
            poseRow = PoseCasting;
            subState = Firing;
        }
        return;
    }
    const int hx = HandX();
    const int hy = HandY();
    const float angle = static_cast<float>(sign) * angleA;
    // Fires on each frame without a timer. At 60 frames a second the angle moves 0.25 radian,
    // about 14 degrees, between shots.
    EachLayer(Tune(patternRow).spiral, [&](int shotSpeed) {
        owner->CreateEnemyShot(hx, hy, shotSpeed, angle, kShotColour);
    });
    owner->PlaySe(se::EnemyShot2);
    angleA += kStreamTurnRate * frameDelta;
    // Taking off one turn keeps the remainder, so the spiral runs on without a jump. Nine turns at
    // 15 radians per second last about 3.8 s.
    if (angleA > angleC + angles::kFullTurn) {
        angleA -= angles::kFullTurn;
        ++volley;
    }
    if (volley >= kStreamTurns) {
        EndAttack();
        poseRow = PoseStill;
    }
}

void CBoss4::SideSweepPhase(float frameDelta) {
    const int cx = CentreX();
    const int cy = CentreY();
    if (subState < Firing) {
        if (ReachPosition(frameDelta, Setting, kWanderRows)) {
            // Aimed from the centre of the boss, not from its hand, and set a quarter turn to the
            // side that sign gives.
            angleA = owner->AngleToPlayer(static_cast<float>(cx), static_cast<float>(cy)) +
                     static_cast<float>(sign) * angles::kHalfPi;
            subState = Firing;
        }
        return;
    }
    if (!EveryPast(timerA, kSweepPeriod, frameDelta)) {
        return;
    }
    // Each shot comes 15 degrees back towards the player. With sign 1 the first is 75 degrees to
    // the side, the sixth points at where the player stood when the sweep began, and the tenth is
    // 60 degrees beyond.
    const float angle =
        angleA - static_cast<float>(sign) * kSweepStep * static_cast<float>(volley + 1);
    EachLayer(Tune(patternRow).sweep, [&](int shotSpeed) {
        owner->CreateEnemyShot(cx, cy, shotSpeed, angle, kShotColour);
    });
    owner->PlaySe(se::EnemyShot2);
    if (++volley >= kSweepShots) {
        EndAttack();
    }
}
