/*
 * Brings the boss in, chooses its attacks and runs the item drops between the stages of its life.
 * The entrance leads to the dialogue, which makes the first RunSelector call; after that, control
 * passes from a phase to the selector, which sets the next phase and puts subState back to 0.
 * selectorIndex only moves forward, one stage per threshold, and the remembered choices are wiped
 * at each move because the same number means another attack in the next stage. The phases share
 * subState, the timers and volley, so each relies on finding them cleared.
 */
#include "boss/stage5/CBoss5.h"

#include "platform/Platform.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 96;
// A 42 by 42 box measured from the corner of the 120 by 96 cell.
constexpr HitRect kBody{41, 34, 83, 76};
constexpr int kLife = 370000;
constexpr int kKillScore = 150000;
constexpr int kAnimationCells = 4;
constexpr int kPlacementOffsetX = 20;

constexpr int kCircleImage = 57;
constexpr float kCircleTurnRate = 3.0f;
constexpr float kCircleScale = 0.8f;

constexpr int kGatherX = 224;
constexpr int kGatherY = 141;
constexpr int kGatherKind = 0;
constexpr float kGatherTime = 2.0f;
constexpr float kGlowPeriod = 0.05f;
constexpr int kGlowsPerStep = 2;
constexpr float kStandY = 101.0f;
constexpr float kWingGrowth = 3.0f;
// Added once per call and not scaled by time, so the fade takes 16 calls: 15 reach 240, and the
// 16th passes 254 and is set to 255.
constexpr int kFadeStep = 16;
constexpr int kOpaque = 255;
constexpr float kEntranceEnd = 3.5f;
constexpr int kReseed = 30;

constexpr int kWingOffsetX = 35;
constexpr int kWingOffsetY = 20;
constexpr int kWingAlpha = 200;

constexpr int kItemOffsetX = 37;
constexpr int kItemOffsetY = 81;
constexpr float kItemPeriod = 0.5f;
constexpr int kItemsPerThreshold = 3;
constexpr float kItemsRest = 2.0f;

constexpr int kChoicesOfThree = 3;
constexpr int kChoicesBeforeFinalForm = 7;
// The draws lean to the middle choice: Random mod 2 + 1 gives 1 twice as often.
constexpr int kThreeSpread = 2;
constexpr int kThreeBase = 1;
constexpr int kSevenSpread = 4;
constexpr int kSevenBase = 3;
// A collision in the fourth stage falls back among the first three.
constexpr int kSevenFallback = 2;

enum EntranceStep { Gathering = 0, Glowing = 1, Landing = 2, FadingIn = 3, Standing = 4 };
enum ItemsStep { StartItems = 0, Dropping = 1, Resting = 2 };

// The order matters: the draw lands on entries 3 to 6, while 0 to 2 are reached only when the
// drawn attack was one of the last two.
constexpr int kBeforeFinalPhases[kChoicesBeforeFinalForm] = {
    CBoss5::TurningCross,       CBoss5::DiveRingOf30, CBoss5::SweepScatter,  CBoss5::RingFour,
    CBoss5::TraverseDoubleRing, CBoss5::ClosingFans,  CBoss5::BouncingStars,
};
constexpr int kFinalPhases[kChoicesOfThree] = {CBoss5::FinalScatter, CBoss5::FinalFans,
                                               CBoss5::FinalSpiral};
}  // namespace

// Normal and Hard run the same phases; their tuning rows differ.
const CBoss::PhaseOp CBoss5::kPhaseCells[Columns] = {
    Phase(&CBoss5::DialoguePhase),       Phase(&CBoss5::RingPhase),
    Phase(&CBoss5::RingPhase),           Phase(&CBoss5::RingPhase),
    Phase(&CBoss5::TraversePhase),       Phase(&CBoss5::TraversePhase),
    Phase(&CBoss5::DivePhase),           Phase(&CBoss5::DivePhase),
    Phase(&CBoss5::SweepPhase),          Phase(&CBoss5::SweepPhase),
    Phase(&CBoss5::TurningCrossPhase),   Phase(&CBoss5::ClosingFansPhase),
    Phase(&CBoss5::BouncingStarsPhase),  Phase(&CBoss5::FinalScatterPhase),
    Phase(&CBoss5::FinalFansPhase),      Phase(&CBoss5::FinalSpiralPhase),
    Phase(&CBoss5::RingPhase),           Phase(&CBoss5::FinalFormPhase),
    Phase(&CBoss5::ThresholdItemsPhase), Phase(&CBoss5::EntrancePhase),
};

// The phase table passed to the base is listed in PhaseColumn order, so a new phase must take the
// same place in both. The circle is placed from CentreX and CentreY, which works because the base
// is built before the members.
CBoss5::CBoss5(CShooting* sceneOwner, int pointX, int pointY, int row)
    : CBoss(sceneOwner, sceneOwner->stageSheet,
            {kFrameWidth,
             kFrameHeight,
             kBody,
             kLife,
             kKillScore,
             Entrance,
             kAnimationCells,
             {kPhaseCells, kRows, Columns, true}},
            pointX - kPlacementOffsetX, pointY, row),
      magicCircle(std::make_unique<CBossMgCir>(
          sceneOwner, sceneOwner->images->Get(kCircleImage), static_cast<float>(CentreX()),
          static_cast<float>(CentreY()), kCircleTurnRate, kCircleScale, CBossMgCir::Breathing)),
      wingImage(sceneOwner->stageSheet2) {
    // Starts invisible; the entrance fades it in.
    alpha = 0;
}

void CBoss5::FollowDecorations(float frameDelta) {
    magicCircle->Follow(frameDelta, CentreX(), CentreY());
}

void CBoss5::Draw() {
    if (circleShown) {
        magicCircle->Draw();
    }
    // LookWinged is both a sheet row and the switch for the wings, which are drawn first so that
    // the sprite covers them.
    if (frameY == LookWinged) {
        // Scales the wings with the boss's own fade: alpha 255 gives 200, and 128 gives about 100.
        SetBlendMode(BlendMode::Add, alpha * kWingAlpha / kOpaque);
        DrawImage(static_cast<int>(x) - kWingOffsetX, static_cast<int>(y) - kWingOffsetY, wingImage,
                  1);
        SetBlendMode(BlendMode::None, 0);
    }
    DrawSheetCell(frameY);
}

// ---- the entrance and the talk ----

void CBoss5::EntrancePhase(float frameDelta) {
    switch (subState) {
        case Gathering:
            owner->SpawnLightRing(kGatherX, kGatherY, kGatherKind);
            timerB = 0.0f;
            subTimer = 0.0f;
            subState = Glowing;
            break;
        case Glowing:
            subTimer += frameDelta;
            // subTimer is not cleared here, because Standing counts on from it. It rests during
            // Landing and FadingIn, so the boss then stands for about 1.5 s before the dialogue.
            if (subTimer > kGatherTime) {
                subState = Landing;
            }
            if (Every(timerB, kGlowPeriod, frameDelta)) {
                for (int i = 0; i < kGlowsPerStep; ++i) {
                    owner->SpawnChargeGlow(kGatherX, kGatherY, kGatherKind);
                }
            }
            break;
        case Landing:
            // The jump to the standing height is not seen, since alpha is still 0.
            y = kStandY;
            owner->SpawnWing(kGatherX, kGatherY, kWingGrowth, 0.0f);
            owner->PlaySe(se::Laser);
            subState = FadingIn;
            break;
        case FadingIn:
            alpha += kFadeStep;
            if (alpha > kOpaque - 1) {
                alpha = kOpaque;
                subState = Standing;
            }
            break;
        default:
            // The clock goes on from the gathering.
            subTimer += frameDelta;
            if (subTimer > kEntranceEnd) {
                subState = 0;
                phase = Dialogue;
            }
            break;
    }
}

void CBoss5::DialoguePhase(float frameDelta) {
    if (!Descend(frameDelta, kStandY)) {
        return;
    }
    // Only a placeholder: every path through RunSelector below sets the phase again.
    phase = RingOne;
    sweepAngle = 0.0f;
    // Must come before RunSelector, whose first choice already draws from owner->Random().
    owner->ReseedRandom(kReseed);
    timerA = 0.0f;
    volley = 0;
    subState = 0;
    subTimer = 0.0f;
    owner->StartBossTalk();
    // The first attack is chosen now and runs once the talk is over.
    RunSelector();
    // The circle was built in Breathing mode; it is put back to nothing here so that it grows in
    // when first shown.
    magicCircle->scale = 0.0f;
    magicCircle->alpha = 0;
    magicCircle->mode = CBossMgCir::GrowingIn;
    circleShown = true;
}

// ---- the selectors ----

void CBoss5::RunSelector() {
    // Indexed by selectorIndex 0 to 2. Index 3 is the stage of seven attacks, and kFinalSelector,
    // 4, is the last.
    static constexpr LifeStage kLifeStages[] = {
        {310000, {RingTwo, TraverseFan, DiveRingOf16}, ThirdLife},
        {250000, {RingThree, SweepTriples, TurningCross}, ThirdPower},
        {190000, {RingOne, ClosingFans, BouncingStars}, ThirdBomb},
    };
    constexpr int kLifeStageCount = sizeof(kLifeStages) / sizeof(kLifeStages[0]);
    if (selectorIndex < kLifeStageCount) {
        SelectInLifeStage(kLifeStages[selectorIndex]);
    } else if (selectorIndex < kFinalSelector) {
        SelectBeforeFinalForm();
    } else {
        SelectFinal();
    }
}

void CBoss5::SelectInLifeStage(const LifeStage& stage) {
    // Strictly below: at exactly 310000 the first stage still draws an attack. One call passes one
    // threshold only, so a boss that has fallen through two gets both item drops, one after the
    // other.
    if (life < stage.threshold) {
        ++selectorIndex;
        phase = ThresholdItems;
        subState = StartItems;
        itemKind = stage.itemKind;
        ForgetChoices();
        return;
    }
    const int b = DrawOfThree();
    phase = stage.phases[b];
    subState = 0;
    Remember(b);
}

void CBoss5::SelectBeforeFinalForm() {
    // Thresholds are tested before drawing, so no further attack of this stage starts once life is
    // under 100000.
    if (life < kFinalFormLife) {
        ++selectorIndex;
        owner->ResumeBossTalk();
        phase = FinalFormDeclaration;
        subState = 0;
        bombProof = true;
        ForgetChoices();
        return;
    }
    // Draws 3 to 6. A repeat of either of the last two goes to 0 and then steps through 0 to 2:
    // with 4 and 0 remembered, a draw of 4 becomes 0 and then 1. Two remembered values cannot
    // block all three, so the loop ends.
    int b = owner->Random() % kSevenSpread + kSevenBase;
    while (b == choiceHistory[0] || b == choiceHistory[1]) {
        b = b + 1 > kSevenFallback ? 0 : b + 1;
    }
    phase = kBeforeFinalPhases[b];
    subState = 0;
    Remember(b);
}

void CBoss5::SelectFinal() {
    const int b = DrawOfThree();
    phase = kFinalPhases[b];
    subState = 0;
    Remember(b);
}

int CBoss5::DrawOfThree() {
    // The raw draw is 1 or 2; choice 0 comes up only by stepping on from 2.
    int b = owner->Random() % kThreeSpread + kThreeBase;
    // An empty third entry means fewer than three choices so far in this stage, so its first three
    // attacks all differ: after 1 comes 2, then 0. Later only the newest is avoided, so 1 is still
    // always followed by 2, while 2 leads to 1 or 0.
    if (choiceHistory[2] == -1) {
        while (b == choiceHistory[0] || b == choiceHistory[1]) {
            b = (b + 1) % kChoicesOfThree;
        }
    } else if (b == choiceHistory[0]) {
        b = (b + 1) % kChoicesOfThree;
    }
    return b;
}

void CBoss5::Remember(int choice) {
    // The braces build a new array from the old entries before it is assigned, so nothing is
    // overwritten too early.
    choiceHistory = {choice, choiceHistory[0], choiceHistory[1]};
}

void CBoss5::ForgetChoices() {
    choiceHistory = {-1, -1, -1};
}

// ---- the shared phases ----

void CBoss5::ThresholdItemsPhase(float frameDelta) {
    // Invincible from here until the rest is over, so life cannot be shot down while the items
    // fall.
    if (subState == StartItems) {
        frameY = LookCasting;
        invincible = true;
        subState = Dropping;
    } else if (subState == Dropping) {
        if (!EveryPast(timerA, kItemPeriod, frameDelta)) {
            return;
        }
        const int ix = static_cast<int>(x) + kItemOffsetX;
        const int iy = static_cast<int>(y) + kItemOffsetY;
        // Counts from the 0 it must find on entry. Items 1 and 2 are power-ups and the third
        // follows itemKind, so ThirdPower gives three power-ups.
        ++volley;
        if (volley < kItemsPerThreshold || itemKind == ThirdPower) {
            owner->CreatePowUp2(ix, iy);
        } else if (itemKind == ThirdLife) {
            owner->CreateLifeRecover(ix, iy);
        } else {
            owner->CreateBombGageUp(ix, iy);
        }
        if (volley >= kItemsPerThreshold) {
            // Cleared before resting because the phase that follows may count its own volleys from
            // it.
            volley = 0;
            subState = Resting;
        }
    } else if (Waited(frameDelta, kItemsRest)) {
        // If life is already under the next threshold, this selects the item phase again; the two
        // resets below then last only until its StartItems step sets both anew.
        RunSelector();
        frameY = LookIdle;
        invincible = false;
    }
}
