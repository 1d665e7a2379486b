/*
 * Sets the boss up and holds what its attacks share: the entry, the dash step and the selectors
 * that choose the next attack. EntryPhase hands over to the first dive, and from then on an attack
 * that has ended calls RunSelector, which writes phase and subState for the next one. The
 * selectors go one way as life falls, from alternating to shuffled to none, and look at life only
 * when they are called.
 */
#include "boss/stage2/CBoss2.h"

#include <cmath>

#include "boss/stage1/CBoss1.h"
#include "boss/stage2/Boss2Tuning.h"
#include "play/Angles.h"
#include "play/CShooting.h"

namespace {
constexpr HitRect kBody{39, 42, 58, 61};
constexpr int kLife = 140000;
constexpr int kKillScore = 75000;
constexpr int kPlacementOffset = 16;

constexpr float kEntryLine = 111.0f;
constexpr int kPhaseSeed = 30;
// Closer than 10 px counts as arrived (squared).
constexpr float kDashArrivalSquared = 100.0f;
// From a step this long on a dash could hop across its target for ever: a step that reaches it
// arrives.
constexpr float kLongDashStep = 20.0f;
constexpr float kAfterImagePeriod = 0.1f;

// The shuffled selector's picks and the attacks they stand for.
constexpr int kChoices = 3;
constexpr int kChoicePhases[kChoices] = {CBoss2::DiamondDash, CBoss2::AimedFan,
                                         CBoss2::AimedBursts};
}  // namespace

// The cells are indexed by PhaseColumn, so their order must match that enum.
const CBoss::PhaseOp CBoss2::kPhaseCells[Columns] = {
    Phase(&CBoss2::EntryPhase),       Phase(&CBoss2::DiveDashPhase),
    Phase(&CBoss2::CrossDashPhase),   Phase(&CBoss2::DownwardFanPhase),
    Phase(&CBoss2::DiamondDashPhase), Phase(&CBoss2::ReflectingPhase),
    Phase(&CBoss2::AimedFanPhase),    Phase(&CBoss2::AimedBurstsPhase),
    Phase(&CBoss2::ToTheTopPhase),    Phase(&CBoss2::NoPhase),
};

CBoss2::CBoss2(CShooting* sceneOwner, int pointX, int pointY, int row)
    : CBoss(sceneOwner, sceneOwner->stageSheet,
            SheetTraits(kBody, kLife, kKillScore, {kPhaseCells, kRows, Columns, true}),
            pointX - kPlacementOffset, pointY - kPlacementOffset, row) {
    AddLights(CBoss1::kLightOrbits);
}

void CBoss2::EntryPhase(float frameDelta) {
    if (!Descend(frameDelta, kEntryLine)) {
        return;
    }
    phase = DiveDash;
    owner->ReseedRandom(kPhaseSeed);
    owner->StartBossTalk();
    subState = 0;
    timerB = 0.0f;
    lastAlternation = 0;
    if (boss2::Tune(patternRow).clearsEntryCounters) {
        volleyCount = 0;
        subTimer = 0.0f;
    }
}

// The distance is measured before the move, so the step that reports arrival still moves the boss,
// but leaves no after-image.
bool CBoss2::Dash(float frameDelta) {
    const float dx = static_cast<float>(targetX) - x;
    const float dy = static_cast<float>(targetY) - y;
    // On the exact target atan2 would give 0 and turn the heading, so the old one is kept.
    if (dx != 0.0f || dy != 0.0f) {
        dashAngle = std::atan2(dy, dx);
    }
    const float step = static_cast<float>(speed) * frameDelta;
    MoveAlong(dashAngle, frameDelta);
    const float distanceSquared = dx * dx + dy * dy;
    // With a step of 30 and 15 px to go, the boss would land 15 px beyond and swing back again;
    // 225 is not under 100, but it is under 900, so this counts as arrival.
    if (distanceSquared < kDashArrivalSquared ||
        (step >= kLongDashStep && distanceSquared <= step * step)) {
        return true;
    }
    afterImageTimer += frameDelta;
    if (afterImageTimer > kAfterImagePeriod) {
        afterImageTimer = 0.0f;
        owner->SpawnAfterImage(static_cast<int>(x), static_cast<int>(y), animFrame, poseRow);
    }
    return false;
}

void CBoss2::HeadFor(int tx, int ty, int pose) {
    targetX = tx;
    targetY = ty;
    poseRow = pose;
}

void CBoss2::DropSeed(int shotSpeed, float delay, int mode, int colour) {
    owner->CreateStopShot(CentreX(), CentreY(), shotSpeed, 0, dashAngle, delay, mode, colour);
}

// With NoSelector nothing happens, and phase and subState stay as they are.
void CBoss2::RunSelector() {
    if (selectorIndex == Alternating) {
        AlternatingSelector();
    } else if (selectorIndex == Shuffled) {
        ShuffledSelector();
    }
}

// The switch also clears volleyCount, which later attacks expect at 0. If life is already below
// 50000, the call to ShuffledSelector goes straight to the reflecting attack.
void CBoss2::AlternatingSelector() {
    if (life < kShuffleLife) {
        selectorIndex = Shuffled;
        choiceHistory = {kNoChoice, kNoChoice, kNoChoice};
        ShuffledSelector();
        subState = 0;
        volleyCount = 0;
        return;
    }
    // EntryPhase starts this at 0 with a dive, so the first call gives 1, the downward fan, and
    // the next gives 0, a dive.
    lastAlternation = (lastAlternation + 1) % 2;
    phase = lastAlternation == 1 ? DownwardFan : DiveDash;
    subState = 0;
}

void CBoss2::ShuffledSelector() {
    if (life < kLastAttackLife) {
        selectorIndex = NoSelector;
        phase = Reflecting;
        subState = 0;
        return;
    }
    // 0 a quarter of the time, 1 half, 2 a quarter.
    int choice = owner->Random() % 2 + 1;
    // Steps round 0, 1, 2 and back to 0. The draw gives 1 or 2, so 0 is reached only by stepping
    // on from a refused 2.
    const auto following = [](int c) { return (c + 1) % kChoices; };
    // An empty oldest slot means fewer than three picks so far. With 2 and 1 already used, a draw
    // of 1 steps to 2 and then to 0; at most two choices are barred, so the loop ends.
    if (choiceHistory[2] == kNoChoice) {
        // The first three picks after a reset are all different.
        while (choice == choiceHistory[0] || choice == choiceHistory[1]) {
            choice = following(choice);
        }
    } else if (choice == choiceHistory[0]) {
        choice = following(choice);
    }
    phase = kChoicePhases[choice];
    subState = 0;
    choiceHistory = {choice, choiceHistory[0], choiceHistory[1]};
}
