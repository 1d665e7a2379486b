/*
 * Runs the boss's fight from end to end around the attack phases: he assembles and fills his life
 * bar, declares a card for each pair of attacks, and finishes with the laser and his death. The
 * phase field selects a handler from kPhaseCells, and subState is the step inside it. A threshold
 * reached in an attack goes through NextPair, which closes the card and sets subState to
 * kDeclaring; the new phase's handler then calls Declaring first and attacks only once that
 * returns false. Handlers share subTimer, timerA, timerB and volley, so a step that starts a new
 * count has to clear what the previous one left.
 */
#include "boss/extra2/CBossCF4.h"

#include <algorithm>
#include <memory>

#include "boss/decoration/CBossOption2.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kFrame = 96;
constexpr HitRect kBody{35, 43, 54, 62};
constexpr int kKillScore = 50000;
constexpr int kAnimationCells = 3;
constexpr int kStartX = 378;
constexpr int kStartY = 61;
constexpr int kStartSpeed = 200;
constexpr int kDrawShiftX = 10;
constexpr int kOptionImage = 56;
constexpr int kOptionDrop = 10;
constexpr int kFightSpeed = 100;

constexpr int kFormingX = 180;
constexpr int kFormingY = 80;
constexpr float kMochiInterval = 0.3f;
constexpr int kMochiSpeed = 150;
constexpr float kMochiHold = 3.0f;
// One slot for each mochi, indexed by gathered, so it needs at least kMochi entries.
constexpr CShooting::ScreenPoint kFormation[] = {
    {180, 121}, {210, 121}, {200, 96}, {170, 96}, {230, 96}, {180, 71}, {210, 71},
};
constexpr int kMochi = 7;
constexpr float kRiseScale = 2.0f;
constexpr float kFlashScale = 1.5f;
constexpr float kFlashAlpha = 255.0f;
constexpr float kFlashInterval = 0.3f;
constexpr int kFlashes = 4;
constexpr int kFadeInStep = 60;
// Added per call and not scaled by the frame time: from 1 to 300000 takes 100 calls.
constexpr int kRefill = 3000;
constexpr int kTalkX = 180;
constexpr int kTalkY = 111;

constexpr float kLaserDelay = 1.0f;
constexpr float kLaserBurn = 3.0f;
constexpr int kLaserX = 224;

constexpr CBossOption::Orbit kOrbits[] = {
    {3.0f, 1.0f, 0.0f, 1.0f, 50, 40},
    {3.0f, 1.0f, angles::kHalfPi, -1.4f, 50, -40},
    {3.0f, 1.0f, angles::kPi, 1.8f, 50, 40},
    {3.0f, 1.0f, 3.0f * angles::kHalfPi, -0.2f, 50, -40},
};

// He names his attacks: each pair of phases is one spell card of his own numbers, declared
// when the pair begins (flying to the card's point first) and ended at the pair's threshold.
struct PairCard {
    int firstPhase;
    int card;
    int bonus;
    int px;
    int py;
    // The sub-state the pair's first phase starts in once declared.
    int firstSubState;
};
// Only MineV opens in sub-state 3, an extra wait that its later rounds skip. A phase handed to
// NextPair needs a row here, or Declaring drops straight to sub-state 0 without a card.
constexpr PairCard kPairCards[] = {
    {CBossCF4::RainAndFan, 15, 3000000, 180, 100, 0},
    {CBossCF4::ClosingMines, 16, 4000000, 180, 80, 0},
    {CBossCF4::Emitters, 17, 5000000, 180, 80, 0},
    {CBossCF4::MineV, 18, 5000000, 180, 80, 3},
    {CBossCF4::RouteShots, 19, 6000000, 180, 60, 0},
};
}  // namespace

// The order must follow PhaseColumn, since the phase is the column. The three route phases share
// one handler, which tells them apart by phase, and NoPhase fills the columns after Finale.
const CBoss::PhaseOp CBossCF4::kPhaseCells[Columns] = {
    Phase(&CBossCF4::AssemblyPhase),     Phase(&CBossCF4::RainAndFanPhase),
    Phase(&CBossCF4::MinesAndFansPhase), Phase(&CBossCF4::RingTripPhase),
    Phase(&CBossCF4::ClosingMinesPhase), Phase(&CBossCF4::SmallRingTripPhase),
    Phase(&CBossCF4::EmittersPhase),     Phase(&CBossCF4::LaserTripPhase),
    Phase(&CBossCF4::MineVPhase),        Phase(&CBossCF4::MineTripPhase),
    Phase(&CBossCF4::RoutePhase),        Phase(&CBossCF4::RoutePhase),
    Phase(&CBossCF4::RoutePhase),        Phase(&CBossCF4::FinalePhase),
    Phase(&CBossCF4::NoPhase),           Phase(&CBossCF4::NoPhase),
    Phase(&CBossCF4::NoPhase),           Phase(&CBossCF4::NoPhase),
    Phase(&CBossCF4::NoPhase),           Phase(&CBossCF4::NoPhase),
};

// The point and row arguments are ignored: he starts at a fixed place, and his phase table has a
// single row.
CBossCF4::CBossCF4(CShooting* sceneOwner, int, int, int)
    : CBoss(sceneOwner, sceneOwner->stageSheet,
            {kFrame,
             kFrame,
             kBody,
             kLife,
             kKillScore,
             Assembly,
             kAnimationCells,
             {kPhaseCells, 1, Columns}},
            kStartX, kStartY, 0) {
    // His life bar fills while he gathers.
    life = 1;
    speed = kStartSpeed;
    bombProof = true;
    const int sheet = owner->images->Get(kOptionImage);
    for (const CBossOption::Orbit& orbit : kOrbits) {
        options.push_back(std::make_unique<CBossOption2>(
            owner, sheet, static_cast<float>(CentreX()), static_cast<float>(CentreY()), orbit));
    }
}

// Negative damage counts as 0, so a hit can't heal. With 500 life left, a hit of 800 gives -300,
// which becomes 1 and sets defeated. That 1 lies below every pair threshold, so the remaining
// pairs each give way at their next check until RoutePhase sees defeated.
void CBossCF4::Damage(int n) {
    if (defeated) {
        return;
    }
    life -= std::max(n, 0);
    if (life <= 0) {
        life = 1;
        defeated = true;
    }
}

void CBossCF4::Draw() {
    // x is moved only for the drawing of the body and then put back, so the position used for
    // movement and shots stays as it was.
    const float left = x;
    x -= static_cast<float>(kDrawShiftX);
    DrawSheetCell(0);
    x = left;
    if (optionsShown) {
        for (const std::unique_ptr<CBossOption>& option : options) {
            option->Draw();
        }
    }
}

void CBossCF4::FollowDecorations(float frameDelta) {
    for (const std::unique_ptr<CBossOption>& option : options) {
        option->Follow(frameDelta, CentreX(), CentreY() + kOptionDrop);
    }
}

// Sub-states 0 to 2 place him unseen and send the mochi, 3 and 4 fade him in while life fills, 5
// pauses, and 6 flies to the talk point.
void CBossCF4::AssemblyPhase(float frameDelta) {
    switch (subState) {
        case 0:
            alpha = 0;
            x = static_cast<float>(kFormingX);
            y = static_cast<float>(kFormingY);
            subTimer = 0.0f;
            timerA = 0.0f;
            subState = 1;
            break;
        case 1:
            if (gathered > 0) {
                gatherTime += frameDelta;
            }
            if (Waited(frameDelta, kMochiInterval)) {
                const CShooting::ScreenPoint form = kFormation[gathered];
                // The hold shrinks by the time since the first mochi, so all seven are released
                // together: the first holds 3.0 s, the seventh, sent about 1.8 s later, only 1.2
                // s.
                owner->SpawnGattai(224 + owner->Random() % 100, 20, kMochiSpeed, form.x, form.y,
                                   kMochiHold - gatherTime);
                if (++gathered == kMochi) {
                    subState = 2;
                }
            }
            break;
        case 2:
            if (Waited(frameDelta, 1.0f)) {
                owner->SpawnResurrection2(CentreX(), CentreY(), kRiseScale, 0.0f, kFlashAlpha);
                volley = 0;
                timerA = 0.0f;
                subState = 3;
            }
            break;
        case 3:
        // Both sub-states refill life, so the bar keeps growing after the last flash, and
        // sub-state 5 waits for both the four flashes and the full bar.
        case 4:
            life = std::min(life + kRefill, maxLife);
            if (subState == 3 && Every(timerA, kFlashInterval, frameDelta)) {
                owner->SpawnResurrection(CentreX(), CentreY(), kFlashScale, 0.0f, kFlashAlpha);
                owner->PlaySe(se::Destroyed);
                alpha = std::min(alpha + kFadeInStep, 255);
                if (++volley == kFlashes) {
                    owner->KillAllEnemies();
                    // Four steps of 60 reach only 240, so the last flash sets full opacity itself.
                    alpha = 255;
                    optionsShown = true;
                    subState = 4;
                }
            } else if (subState == 4 && life >= maxLife) {
                subTimer = 0.0f;
                subState = 5;
            }
            break;
        case 5:
            if (Waited(frameDelta, 0.5f)) {
                subState = 6;
            }
            break;
        default:
            if (MoveToPoint(frameDelta, kTalkX, kTalkY)) {
                owner->StartBossTalk();
                phase = RainAndFan;
                speed = kFightSpeed;
                volley = 0;
                // Starting in kDeclaring makes the first pair fly to its point and declare its
                // card, just as NextPair does for the later ones.
                subState = kDeclaring;
                subTimer = 0.0f;
            }
            break;
    }
}

void CBossCF4::NextPair(int firstPhase) {
    owner->EndSpellCard(0);
    phase = firstPhase;
    subState = kDeclaring;
    subTimer = 0.0f;
    volley = 0;
    // A route may have been cut off in mid-leg; clearing this makes the next one set its own
    // target. side and turn are left as they are and carry over into the next pair.
    legSet = false;
    speed = kFightSpeed;
}

bool CBossCF4::Declaring(float frameDelta) {
    if (subState != kDeclaring) {
        return false;
    }
    for (const PairCard& pair : kPairCards) {
        if (pair.firstPhase != phase) {
            continue;
        }
        if (MoveToPoint(frameDelta, pair.px, pair.py)) {
            DeclareSpellCard(pair.card, pair.bonus);
            subState = pair.firstSubState;
            subTimer = 0.0f;
            timerA = 0.0f;
            timerB = 0.0f;
            legSet = false;
        }
        // Also true on the frame of arrival, so the attack begins on the next call, with the
        // timers just cleared.
        return true;
    }
    subState = 0;
    return false;
}

void CBossCF4::FinalePhase(float frameDelta) {
    switch (subState) {
        case 0:
            if (Waited(frameDelta, kLaserDelay)) {
                owner->SpawnThickLaser(kLaserX, 0);
                owner->PlaySe(se::Laser);
                subState = 1;
            }
            break;
        case 1:
            if (Waited(frameDelta, kLaserBurn)) {
                subState = 2;
            }
            break;
        case 2:
            // Damage never brings life to 0, so the score and both kill counts are added here.
            // Sub-state 3 then does nothing, which keeps them and StartBossDeath from running
            // twice.
            owner->AddScore(killScore);
            ++owner->stageKills;
            ++owner->totalKills;
            life = 0;
            subState = 3;
            owner->StartBossDeath();
            break;
        default:
            break;
    }
}
