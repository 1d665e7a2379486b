/*
 * Runs the boss's entry, keeps its four escort slots and decides which attack comes next. Each
 * attack phase finishes through EndAttack, which clears the shared counters and lets ChooseAttack
 * draw from one of two tables, depending on whether escortsLeft is above zero. That count has to
 * agree with the occupied slots, so spawning, losing and dismissing an escort change both
 * together. The phases share subState, subTimer, volley and sign, and a new attack relies on
 * starting from sub-state 0.
 */
#include "boss/stage4/CBoss4.h"

#include "boss/stage4/CBoss4Enemy1.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kFrame = 96;
constexpr HitRect kBody{45, 43, 64, 62};
constexpr int kLife = 260000;
constexpr int kKillScore = 250000;
constexpr int kAnimationCells = 4;
constexpr int kStartX = 50;
constexpr int kStartY = 0;
constexpr int kEntrySpeed = 200;
constexpr int kFightSpeed = 75;
constexpr int kEntryX = 180;
constexpr int kEntryY = 91;
constexpr int kReseed = 30;
// The first timed volley of a later attack fires at once.
constexpr float kPrimedTimer = 5.99f;
constexpr float kEscortsSettle = 1.0f;

// What a choice starts: its phase and the sign it sets (0: the sign stays).
struct Choice {
    int phase;
    int sign;
};
// The index is the choice number that the history remembers. Circling in one direction and in the
// other are separate numbers, so one may directly follow the other.
constexpr Choice kEscortChoices[] = {
    {CBoss4::Circling, 1},      {CBoss4::Circling, -1},     {CBoss4::SwingAndRing, 0},
    {CBoss4::OutwardSprays, 0}, {CBoss4::EvenPairSpray, 0}, {CBoss4::StarRain, 1},
    {CBoss4::StarRain, -1},     {CBoss4::OddPairSpray, 0},  {CBoss4::SwingAndRing, 0},
};
// Entry 0 has to stay the call of the escorts, because kRespawnChoice points at it. The table
// needs as many entries as the one above, since kChoices is taken from that one and limits both.
constexpr Choice kSoloChoices[] = {
    {CBoss4::CallEscorts, 0},   {CBoss4::HandFans, 0},   {CBoss4::HandSpiralStars, 0},
    {CBoss4::StarWheel, 1},     {CBoss4::StarWheel, -1}, {CBoss4::SpiralStream, 1},
    {CBoss4::SpiralStream, -1}, {CBoss4::SideSweep, 1},  {CBoss4::SideSweep, -1},
};
constexpr int kChoices = sizeof(kEscortChoices) / sizeof(kEscortChoices[0]);
constexpr int kChoiceBase = 4;
constexpr int kChoiceSpread = 5;
// The escort choice that reverses every escort's turn before its swing.
constexpr int kReversingChoice = 8;
constexpr int kRespawnChoice = 0;
}  // namespace

// Normal and Hard run the same phases; their tuning rows differ.
const CBoss::PhaseOp CBoss4::kPhaseCells[Columns] = {
    Phase(&CBoss4::EntryPhase),
    Phase(&CBoss4::OpeningStreamsPhase),
    Phase(&CBoss4::CallEscortsPhase),
    Phase(&CBoss4::CirclingPhase),
    Phase(&CBoss4::SwingAndRingPhase),
    Phase(&CBoss4::OutwardSpraysPhase),
    Phase(&CBoss4::PairSprayPhase),
    Phase(&CBoss4::HandFansPhase),
    Phase(&CBoss4::HandSpiralStarsPhase),
    Phase(&CBoss4::StarRainPhase),
    Phase(&CBoss4::StarWheelPhase),
    Phase(&CBoss4::SpiralStreamPhase),
    Phase(&CBoss4::SideSweepPhase),
    Phase(&CBoss4::PairSprayPhase),
    Phase(&CBoss4::NoPhase),
};

CBoss4::CBoss4(CShooting* sceneOwner, int, int, int row)
    : CBoss(sceneOwner, sceneOwner->stageSheet,
            {kFrame,
             kFrame,
             kBody,
             kLife,
             kKillScore,
             Entry,
             kAnimationCells,
             {kPhaseCells, kRows, Columns, true}},
            kStartX, kStartY, row) {
    speed = kEntrySpeed;
}

// ---- escorts ----

void CBoss4::SpawnEscorts() {
    for (int k = 0; k < kEscorts; ++k) {
        if (escorts[k].Holds()) {
            continue;
        }
        escorts[k] = owner->SpawnBoss4Escort(CentreX(), CentreY(), this, k);
        // Only a successful spawn is counted. Otherwise a slot left empty would keep escortsLeft
        // above zero with no escort to report its loss.
        if (escorts[k].Holds()) {
            ++escortsLeft;
        }
    }
    escortsReversed = false;
}

void CBoss4::EscortLost(int slot) {
    // The test for a held slot keeps a second report for the same escort from lowering the count
    // twice.
    if (slot < 0 || slot >= kEscorts || !escorts[slot].Holds()) {
        return;
    }
    escorts[slot].Reset();
    --escortsLeft;
    if (escortsLeft <= 0) {
        // The first solo choice can then never be an immediate respawn.
        choiceHistory = {kRespawnChoice, -1, -1};
    }
}

void CBoss4::TakeEscortDamage(int n) {
    if (life <= 0) {
        return;
    }
    life -= n;
    // With 100 life left and 150 passed on, life drops to -50 and is raised to 1.
    if (life <= 0) {
        life = 1;
    }
}

void CBoss4::DismissEscorts() {
    bool dismissed = false;
    for (int k = 0; k < kEscorts; ++k) {
        // Only escorts are kept in the slots.
        auto* escort = static_cast<CBoss4Enemy1*>(escorts[k].Get());
        if (!escorts[k].Holds()) {
            continue;
        }
        // The slot is freed and the count lowered before the escort is destroyed. The pointer was
        // fetched above because the slot no longer gives it after this.
        escorts[k].Reset();
        --escortsLeft;
        if (escort != nullptr) {
            // Cut loose first: neither its damage nor its farewell reaches the boss.
            escort->leader.Reset();
            escort->Damage(CBoss4Enemy1::kFatalDamage);
            dismissed = true;
        }
    }
    if (dismissed) {
        owner->ProcessDeadEnemies();
    }
}

void CBoss4::FollowDecorations(float frameDelta) {
    const int cx = CentreX();
    const int cy = CentreY();
    ForEachEscort([&](int, CEnemy* escort) { escort->Place(frameDelta, cx, cy); });
}

void CBoss4::Draw() {
    CBoss::Draw();
    ForEachEscort([](int, CEnemy* escort) { escort->Draw(); });
}

// ---- choosing ----

int CBoss4::DrawChoice() {
    // The draw itself gives 4 to 8. Lower numbers come up only when the loop below steps past 8
    // and wraps round.
    int b = owner->Random() % kChoiceSpread + kChoiceBase;
    // With 8 and 7 in the history, a draw of 7 moves to 8 and then to 0. At most two of the nine
    // numbers are barred, so the loop ends after two steps or fewer.
    while (b == choiceHistory[0] || b == choiceHistory[1]) {
        b = (b + 1) % kChoices;
    }
    return b;
}

void CBoss4::ChooseAttack() {
    int b = 0;
    Choice choice{};
    if (escortsLeft > 0) {
        b = DrawChoice();
        choice = kEscortChoices[b];
        if (b == kReversingChoice) {
            ForEachEscort([](int, CEnemy* escort) { escort->Reverse(); });
        }
    } else {
        // After three solo attacks the next choice is the call of the escorts, without a draw.
        if (soloRounds >= kSoloRounds) {
            soloRounds = 0;
            b = kRespawnChoice;
        } else {
            b = DrawChoice();
            ++soloRounds;
        }
        choice = kSoloChoices[b];
        // Clearing here lets the escort attacks start without the solo numbers barring them; the
        // two tables share one numbering. The call itself is still entered below as 0.
        if (b == kRespawnChoice) {
            choiceHistory = {-1, -1, -1};
        }
    }
    phase = choice.phase;
    // EntryPhase leaves sign at 0, but the attacks that read it are listed with 1 or -1, so they
    // start with a direction.
    if (choice.sign != 0) {
        sign = choice.sign;
    }
    subState = 0;
    choiceHistory = {b, choiceHistory[0], choiceHistory[1]};
}

void CBoss4::EndAttack() {
    subTimer = 0.0f;
    volley = 0;
    ChooseAttack();
}

// ---- the entry and the call of the escorts ----

void CBoss4::EntryPhase(float frameDelta) {
    if (!MoveToPoint(frameDelta, kEntryX, kEntryY)) {
        return;
    }
    phase = OpeningStreams;
    angleA = 0.0f;
    owner->ReseedRandom(kReseed);
    speed = kFightSpeed;
    timerA = kPrimedTimer;
    sign = 0;
    volley = 0;
    subState = 0;
    subTimer = 0.0f;
    escortsReversed = false;
    owner->StartBossTalk();
}

// Spawns, waits one second, then chooses on a later frame. If no escort could be spawned, that
// choice falls to the solo table.
void CBoss4::CallEscortsPhase(float frameDelta) {
    if (subState == 0) {
        SpawnEscorts();
        owner->PlaySe(se::Gathering);
        subState = 1;
    } else if (subState == 1) {
        if (Waited(frameDelta, kEscortsSettle)) {
            volley = 0;
            subState = 2;
        }
    } else {
        EndAttack();
    }
}
