/*
 * Drives a looping rectangle as a switch over phases, with SetOff starting the legs between
 * corners. Gather and the two crossings share SweepShots, which reads shotCount both as the shot's
 * number and as its place in the fan, so where the count is cleared decides where a fan begins.
 * ClimbingOwn hands back to Entering, which starts the next round.
 */
#include "enemy/subbosses/CEnemySubBoss3.h"

#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kTopLine = 71.0f;
// The same height as kTopLine, here as a whole number for SetTarget.
constexpr int kTopY = 71;
constexpr int kBottomY = 380;
constexpr float kGatherTime = 0.3f;
constexpr int kFastSpeed = 300;
constexpr int kSlowSpeed = 150;
constexpr float kSweepTick = 0.03f;
constexpr float kAimedTick = 0.6f;
// Ten degrees between the shots of a sweep.
constexpr float kSweepStep = 0.17453294f;
constexpr int kTopFanLast = 19;
constexpr int kTopReturnLast = 23;
constexpr int kBottomFanLast = 21;
constexpr int kModeGain = 50;
constexpr int kLayerDrop = 50;
constexpr int kBaseSpeed = 100;
}  // namespace

// For side 1 shot n lies at 10n degrees, so shot 3 is at 30. For side -1 the last term adds a half
// turn and the step runs backwards: shot 3 is at 150, the mirror image.
float CEnemySubBoss3::Sweep(int n) const {
    return static_cast<float>(n) * kSweepStep * static_cast<float>(side) +
           static_cast<float>(1 - side) * angles::kHalfPi;
}

// The mirrored run of Sweep: for side 1 shot 10 is at 80 degrees, where Sweep would give 100.
float CEnemySubBoss3::ReturnSweep(int n) const {
    return angles::kPi - static_cast<float>(n) * kSweepStep * static_cast<float>(side) +
           static_cast<float>(1 - side) * angles::kHalfPi;
}

void CEnemySubBoss3::Step(float frameDelta) {
    switch (phase) {
        case Entering:
            if (DescendPast(kTopLine, frameDelta)) {
                phase = GatheringTop;
                timerC = 0.0f;
                shotCount = 0;
            }
            break;
        case GatheringTop:
            Gather(kTopFanLast, FarX(), kTopY, CrossingTop, frameDelta);
            break;
        case CrossingTop:
            if (MoveToTarget(frameDelta)) {
                SetOff(DescendingFar, kSlowSpeed, FarX(), kBottomY);
            }
            // shotCount is not cleared on leaving GatheringTop, so the fan turning back takes up
            // the numbering where the first fan stopped, about shot 10 after 0.3 s of 0.03 s
            // ticks.
            SweepShots(kTopReturnLast, &CEnemySubBoss3::ReturnSweep, frameDelta);
            break;
        case DescendingFar:
            if (MoveToTarget(frameDelta)) {
                phase = GatheringBottom;
                // Cleared at the corner, so the bottom fan starts from shot 0. CrossingBottom then
                // carries the same fan on with no break.
                shotCount = 0;
            }
            break;
        case GatheringBottom:
            Gather(kBottomFanLast, OwnX(), kBottomY, CrossingBottom, frameDelta);
            break;
        case CrossingBottom:
            if (MoveToTarget(frameDelta)) {
                SetOff(ClimbingOwn, kSlowSpeed, OwnX(), kTopY);
            }
            SweepShots(kBottomFanLast, &CEnemySubBoss3::Sweep, frameDelta);
            break;
        case ClimbingOwn:
            if (MoveToTarget(frameDelta)) {
                shotCount = 0;
                // Entering ignores this target and uses just the speed: it drops past the top line
                // again, and Gather sets the real target afterwards.
                SetOff(Entering, kFastSpeed, FarX(), kTopY);
            }
            AimedShots(frameDelta);
            break;
        default:
            break;
    }
}

void CEnemySubBoss3::SetOff(int nextPhase, int legSpeed, int tx, int ty) {
    speed = legSpeed;
    SetTarget(tx, ty);
    phase = nextPhase;
}

void CEnemySubBoss3::Gather(int limit, int tx, int ty, int nextPhase, float frameDelta) {
    timerC += frameDelta;
    // Clearing timerC here gives the next gathering its full 0.3 s.
    if (timerC > kGatherTime) {
        timerC = 0.0f;
        SetOff(nextPhase, kFastSpeed, tx, ty);
    }
    SweepShots(limit, &CEnemySubBoss3::Sweep, frameDelta);
}

void CEnemySubBoss3::SweepShots(int limit, float (CEnemySubBoss3::*angleOf)(int) const,
                                float frameDelta) {
    // The limit is tested first, so once the fan is spent timerA stands still.
    if (shotCount > limit || !Every(timerA, kSweepTick, frameDelta)) {
        return;
    }
    // Fired before the count goes up, so shot 0 has the fan's first angle and adds nothing to the
    // speed.
    Layered((this->*angleOf)(shotCount));
    owner->PlaySe(se::EnemyShot2);
    ++shotCount;
}

void CEnemySubBoss3::AimedShots(float frameDelta) {
    if (!Every(timerA, kAimedTick, frameDelta)) {
        return;
    }
    Layered(Aim());
    owner->PlaySe(se::EnemyShot);
}

void CEnemySubBoss3::Layered(float angle) {
    // Each sweep shot a little faster than the one before.
    Layers(kModeGain, kBaseSpeed + shotCount, kLayerDrop, [&](int layerSpeed) {
        owner->CreateEnemyShot(CentreX(), CentreY(), layerSpeed, angle, bulletcolour::Red);
    });
}
