/*
 * Plays the fight as a chain of phase methods looked up in kPhaseCells, where each method decides
 * when to hand over and sets the next phase. The sweep repeats its three legs until life drops
 * below kLaserLife; from there the chain runs straight on to the spray, which has no exit. Both
 * rows share this course and read their numbers through Tune(patternRow). timerA paces the attacks
 * and carries over between phases, except for the spray's second shot, which runs on timerB.
 */
#include "boss/stage1/CBoss1.h"

#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr HitRect kBody{38, 38, 58, 58};
constexpr int kLife = 50000;
constexpr int kKillScore = 50000;
constexpr int kPlacementOffset = 16;

constexpr float kEntryLine = 111.0f;
constexpr int kFightRowY = 111;
constexpr int kLegSpeed = 50;
constexpr int kOpeningX = 120;
constexpr int kCentreX = 176;

constexpr float kRingDelay = 0.01f;
constexpr int kRingDirections = 20;
constexpr int kRingSpeeds = 2;
constexpr float kRingSpreadStep = 0.06981317f;
constexpr int kRingSpreadSpeedStep = 10;

constexpr float kAimedPeriod = 1.0f;
constexpr float kFanPeriod = 0.5f;
constexpr int kFanOffsetX = 20;
constexpr int kFanCurve = 30;
constexpr int kLastFanStep = 3;
constexpr int kFanStepRestart = -2;

constexpr int kLaserOffsetX = 25;
constexpr float kLaserWait = 1.0f;
constexpr float kNeedlePeriod = 0.3f;
constexpr int kNeedlePairs = 4;
constexpr int kLastNeedleVolley = 6;
constexpr int kSprayBaseSpeed = 200;
constexpr int kSpraySpeedSpread = 50;
constexpr int kSprayDegrees = 90;

// Where each leg of the sweep goes next.
struct Leg {
    int nextPhase;
    int nextX;
    bool endsLap;
};
// Indexed by phase - LegLeft, so the entries must keep the enum's order of LegLeft, LegRight,
// LegCentre. The 0 in the last entry is not used: the leg that ends the lap goes to the row's
// lapStartX instead.
constexpr Leg kLegs[] = {
    {CBoss1::LegRight, 262, false},
    {CBoss1::LegCentre, kCentreX, false},
    {CBoss1::LegLeft, 0, true},
};

// What the rows differ in.
struct Tuning {
    int ringBaseSpeed;
    int ringSpeedStep;
    // The ring's directions come as fans of 2 * ringSpread + 1.
    int ringSpread;
    int volleyLayers;
    int aimedSpeed;
    int aimedLayerStep;
    int downSpeed;
    int downLayerStep;
    int fanSpeed;
    int fanLayerStep;
    int lapStartX;
    // Only the first needleLayers entries are fired, so that count must not exceed 2.
    int needleSpeeds[2];
    int needleLayers;
    float sprayPeriod;
    float aimedShotPeriod;
    bool showsCastingPoses;
};

constexpr Tuning kTunings[CBoss1::kRows] = {
    {150, 50, 0, 1, 200, 0, 150, 0, 200, 0, 104, {150, 0}, 1, 0.08f, 0.5f, true},
    {120, 80, 1, 2, 220, 90, 150, 50, 250, 110, 120, {120, 170}, 2, 0.05f, 0.4f, false},
};

const Tuning& Tune(int row) {
    return kTunings[row];
}
}  // namespace

// One cell for each PhaseColumn value, in enum order. The three legs share one method, which tells
// them apart by phase.
const CBoss::PhaseOp CBoss1::kPhaseCells[Columns] = {
    Phase(&CBoss1::EntryPhase),        Phase(&CBoss1::OpeningRingPhase),
    Phase(&CBoss1::MovingVolleyPhase), Phase(&CBoss1::MovingVolleyPhase),
    Phase(&CBoss1::MovingVolleyPhase), Phase(&CBoss1::ToCentrePhase),
    Phase(&CBoss1::LaserWaitPhase),    Phase(&CBoss1::NeedlePhase),
    Phase(&CBoss1::SprayPhase),        Phase(&CBoss1::NoPhase),
};

CBoss1::CBoss1(CShooting* sceneOwner, int pointX, int pointY, int row)
    : CBoss(sceneOwner, sceneOwner->stageSheet,
            SheetTraits(kBody, kLife, kKillScore, {kPhaseCells, kRows, Columns, true}),
            pointX - kPlacementOffset, pointY - kPlacementOffset, row) {
    AddLights(kLightOrbits);
}

void CBoss1::EntryPhase(float frameDelta) {
    // The steps below run once, on reaching the entry line, because they also move the phase on.
    if (!Descend(frameDelta, kEntryLine)) {
        return;
    }
    owner->StartBossTalk();
    phase = OpeningRing;
    speed = kLegSpeed;
    fanMode = 0;
    fanStep = 0;
    subState = 0;
    subTimer = 0.0f;
}

void CBoss1::OpeningRingPhase(float frameDelta) {
    if (!Every(timerA, kRingDelay, frameDelta)) {
        return;
    }
    const Tuning& tune = Tune(patternRow);
    const int cx = CentreX();
    const int cy = CentreY();
    for (int i = 0; i < kRingDirections; ++i) {
        for (int j = 0; j < kRingSpeeds; ++j) {
            for (int k = -tune.ringSpread; k <= tune.ringSpread; ++k) {
                // Row 1 splits each direction into three: at j = 0 the speeds are 130, 120 and 110
                // for k = -1, 0 and 1, set 4 degrees apart, which slants the little fan. Row 0 has
                // only k = 0. That makes 20 * 2 * 3 = 120 bullets against 40.
                const int shotSpeed =
                    tune.ringBaseSpeed + tune.ringSpeedStep * j - kRingSpreadSpeedStep * k;
                const float angle = static_cast<float>(i) * angles::kPi / 10.0f +
                                    static_cast<float>(k) * kRingSpreadStep;
                owner->CreateEnemyShot(cx, cy, shotSpeed, angle, bulletcolour::Yellow);
            }
        }
    }
    owner->PlaySe(se::RingBurst);
    phase = LegLeft;
    subState = 0;
    fanMode = 0;
    SetTarget(kOpeningX, kFightRowY);
}

void CBoss1::MovingVolleyPhase(float frameDelta) {
    if (MoveToTarget(frameDelta)) {
        subState = 0;
        // The leg just finished picks the next: after LegLeft at x 120 comes LegRight to 262, then
        // LegCentre to 176, then LegLeft again, to 104 or 120 by row.
        const Leg& leg = kLegs[phase - LegLeft];
        if (leg.endsLap) {
            fanMode = 1;
        }
        phase = leg.nextPhase;
        SetTarget(leg.endsLap ? Tune(patternRow).lapStartX : leg.nextX, kFightRowY);
    }
    if (fanMode == 0) {
        if (Every(timerA, kAimedPeriod, frameDelta)) {
            FireAimedVolley();
        }
    } else if (Every(timerA, kFanPeriod, frameDelta)) {
        FireFans();
    }
    // Tested last so that it overrides a leg chosen above in the same call. A volley that was due
    // in this frame has still been fired.
    if (life < kLaserLife) {
        phase = ToCentre;
        SetTarget(kCentreX, kFightRowY);
    }
}

void CBoss1::FireAimedVolley() {
    const Tuning& tune = Tune(patternRow);
    const int cx = CentreX();
    const int cy = CentreY();
    const float aim = Aim();
    // Each further layer is a slower copy of the same eight shots: in row 1 the three aimed ones
    // fly at 220 and 130, the five downward ones at 150 and 100. Row 0 has one layer.
    for (int i = 0; i < tune.volleyLayers; ++i) {
        for (int m = -1; m <= 1; ++m) {
            owner->CreateEnemyShot(cx, cy, tune.aimedSpeed - tune.aimedLayerStep * i,
                                   aim + static_cast<float>(m) * angles::kPi / 10.0f,
                                   bulletcolour::Blue);
        }
        for (int m = -2; m <= 2; ++m) {
            owner->CreateEnemyShot(cx, cy, tune.downSpeed - tune.downLayerStep * i,
                                   angles::kHalfPi + static_cast<float>(m) * angles::kPi / 10.0f,
                                   bulletcolour::Blue);
        }
    }
    owner->PlaySe(se::RingBurst);
}

void CBoss1::FireFans() {
    const Tuning& tune = Tune(patternRow);
    const int cx = CentreX();
    const int cy = CentreY();
    // One step is 30 degrees, added for the left muzzle and subtracted for the right, so the two
    // fans mirror each other.
    const float turn = static_cast<float>(fanStep) * angles::kPi / 6.0f;
    for (int i = 0; i < tune.volleyLayers; ++i) {
        for (int m = -1; m <= 1; ++m) {
            // m * m slows both outer shots by 30: row 0 fires at 170, 200 and 170, which bends the
            // fan into an arc.
            const int shotSpeed = tune.fanSpeed - kFanCurve * m * m - tune.fanLayerStep * i;
            const float spread = static_cast<float>(m) * angles::kPi / 12.0f;
            owner->CreateEnemyShot(cx - kFanOffsetX, cy, shotSpeed, angles::kHalfPi + turn + spread,
                                   bulletcolour::Green);
            owner->CreateEnemyShot(cx + kFanOffsetX, cy, shotSpeed, angles::kHalfPi - turn + spread,
                                   bulletcolour::Green);
        }
    }
    owner->PlaySe(se::RingBurst);
    ++fanStep;
    if (fanStep > kLastFanStep) {
        fanStep = kFanStepRestart;
    }
}

void CBoss1::ToCentrePhase(float frameDelta) {
    if (!MoveToTarget(frameDelta)) {
        return;
    }
    subState = 0;
    fanMode = 1;
    if (Tune(patternRow).showsCastingPoses) {
        poseRow = PoseCasting;
    }
    phase = LaserWait;
    const int cx = CentreX();
    const int cy = CentreY();
    owner->CreateLaser(cx - kLaserOffsetX, cy);
    owner->CreateLaser(cx + kLaserOffsetX, cy);
    owner->PlaySe(se::Laser);
}

void CBoss1::LaserWaitPhase(float frameDelta) {
    // The timer goes on from where the sweep left it.
    if (Every(timerA, kLaserWait, frameDelta)) {
        phase = Needles;
        // Must be 0 here: NeedlePhase counts its volleys in it, and FireNeedles takes its parity.
        fanMode = 0;
    }
}

void CBoss1::NeedlePhase(float frameDelta) {
    if (!Every(timerA, kNeedlePeriod, frameDelta)) {
        return;
    }
    FireNeedles();
    owner->PlaySe(se::EnemyShot2);
    ++fanMode;
    // Counted after firing, so volleys 0 to 6 make seven before the spray begins.
    if (fanMode > kLastNeedleVolley) {
        phase = Spray;
        if (Tune(patternRow).showsCastingPoses) {
            poseRow = PoseAfterNeedles;
        }
    }
}

// Even volleys leave a gap straight down; odd ones close it with their innermost pair.
void CBoss1::FireNeedles() {
    const Tuning& tune = Tune(patternRow);
    const int cx = CentreX();
    const int cy = CentreY();
    // Needles are 22.5 degrees apart: even volleys fire at 22.5, 45, 67.5 and 90 to either side of
    // down, odd ones at 11.25, 33.75, 56.25 and 78.75, between the paths of the volley before.
    const float shift = fanMode % 2 == 0 ? 0.0f : 0.5f;
    for (int layer = 0; layer < tune.needleLayers; ++layer) {
        for (int i = 1; i <= kNeedlePairs; ++i) {
            const float spread = (static_cast<float>(i) - shift) * angles::kPi / 8.0f;
            owner->CreateEnemyShot(cx, cy, tune.needleSpeeds[layer], angles::kHalfPi + spread,
                                   bulletcolour::Red);
            owner->CreateEnemyShot(cx, cy, tune.needleSpeeds[layer], angles::kHalfPi - spread,
                                   bulletcolour::Red);
        }
    }
}

void CBoss1::SprayPhase(float frameDelta) {
    const Tuning& tune = Tune(patternRow);
    const int cx = CentreX();
    const int cy = CentreY();
    if (Every(timerA, tune.sprayPeriod, frameDelta)) {
        const float aim = Aim();
        // Separate statements fix the order of the two draws, which C++ would leave open inside an
        // argument list. The first turns the shot by up to 89 degrees from the aim, the second
        // raises the speed to at most 249.
        const int r1 = owner->Random();
        const int r2 = owner->Random();
        owner->CreateMiddleShot(cx, cy, kSprayBaseSpeed + r2 % kSpraySpeedSpread,
                                aim + static_cast<float>(r1 % kSprayDegrees) * angles::kDegree,
                                bulletcolour::White);
        owner->PlaySe(se::EnemyShot2);
    }
    // Its first period may be short: nothing used timerB before, so it kept its random start.
    if (Every(timerB, tune.aimedShotPeriod, frameDelta)) {
        const int shotSpeed = kSprayBaseSpeed + owner->Random() % kSpraySpeedSpread;
        owner->CreateMiddleShot(cx, cy, shotSpeed, Aim(), bulletcolour::White);
    }
}
