/*
 * Runs a boss as a table of phase operations, with shared building blocks for moving, waiting,
 * declaring spell cards and changing phase. Each update either ticks a pause or runs the current
 * phase's operation, then moves the options and animates, so those two go on during a pause. Phase
 * operations keep their progress in subState and subTimer, which the helpers reset when a step
 * ends. ChangePhase advances the table column and leaves the boss ready to fly to its next
 * declaration.
 */
#include "boss/CBoss.h"

#include <algorithm>
#include <cassert>

#include "play/CShooting.h"
#include "services/ImageTable.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kAnimationStep = 0.15f;
constexpr float kDeclarePause = 1.5f;
constexpr int kDeclaredSpeed = 100;
constexpr float kPhaseChangePause = 1.0f;
constexpr int kDeclarationFlightSpeed = 200;

// Keeps a requested row inside the table: with 3 rows, 5 becomes 2 and -1 becomes 0.
int RowOf(const CBoss::PhaseTable& table, int wanted) {
    return std::clamp(wanted, 0, table.rows - 1);
}
}  // namespace

CBoss::CBoss(CShooting* sceneOwner, int sheet, const BossTraits& traits, int left, int top, int row)
    : CEnemy(sceneOwner, sheet, traits.frameWidth, traits.frameHeight, left, top, traits.bodyRect,
             kBossShotMargin, 0, RowOf(traits.table, row)),
      phase(traits.firstPhase),
      table(traits.table),
      animationCells(traits.animationCells) {
    life = traits.life;
    maxLife = traits.life;
    killScore = traits.killScore;
    // A new boss starts invincible whatever its traits say.
    invincible = true;
}

int CBoss::NameImage() const {
    // A negative index means the boss has no picture of its own, and the scene's is used.
    return ownNameImage >= 0 ? owner->images->Get(ownNameImage) : owner->bossName;
}

int CBoss::PortraitImage() const {
    return ownPortraitImage >= 0 ? owner->images->Get(ownPortraitImage) : owner->stagePortrait;
}

void CBoss::UseOwnPictures(int nameImage, int portraitImage) {
    ownNameImage = nameImage;
    ownPortraitImage = portraitImage;
}

void CBoss::Update(float frameDelta) {
    if (pauseActive != 0) {
        TickPause(frameDelta);
    } else {
        RunPhase(frameDelta);
    }
    FollowDecorations(frameDelta);
    Animate(frameDelta);
}

void CBoss::RunPhase(float frameDelta) {
    assert(phase >= 0 && phase < table.columns);
    // Repeats the assert's test because assert vanishes when NDEBUG is defined; a phase outside
    // the table then does nothing instead of reading past the cells.
    if (phase < 0 || phase >= table.columns) {
        return;
    }
    // The cells lie row after row in one array: with 6 columns, pattern row 2 and phase 3 pick
    // cell 15. Tables whose rows share cells store one row, so row 0 is read whatever the pattern.
    const int cellRow = table.rowsShareCells ? 0 : patternRow;
    const PhaseOp op = table.cells[cellRow * table.columns + phase];
    (this->*op)(frameDelta);
}

void CBoss::Draw() {
    // The options are drawn after the boss and so appear over it.
    DrawSheetCell(poseRow);
    DrawOptions();
}

void CBoss::DrawOptions() const {
    for (const std::unique_ptr<CBossOption>& option : options) {
        option->Draw();
    }
}

void CBoss::Animate(float frameDelta) {
    animTimer += frameDelta;
    if (animTimer >= kAnimationStep) {
        // The timer restarts from zero rather than keeping the remainder, so a long frame advances
        // the animation by one cell at most.
        animTimer = 0.0f;
        animFrame = (animFrame + 1) % animationCells;
    }
}

void CBoss::AddOption(int sheet, const CBossOption::Orbit& orbit) {
    options.push_back(std::make_unique<CBossOption>(owner, sheet, static_cast<float>(CentreX()),
                                                    static_cast<float>(CentreY()), orbit));
}

void CBoss::AddLights(std::span<const CBossOption::Orbit> orbits) {
    for (const CBossOption::Orbit& orbit : orbits) {
        AddOption(owner->images->Get(CBossOption::kImage), orbit);
    }
}

void CBoss::FollowDecorations(float frameDelta) {
    for (const std::unique_ptr<CBossOption>& option : options) {
        option->Follow(frameDelta, CentreX(), CentreY());
    }
}

void CBoss::DeclareSpellCard(int card, int bonus) {
    owner->StartSpellCard(card, bonus);
    owner->SpellDeclareEffect(CentreX(), CentreY());
    Pause(kDeclarePause, false);
    speed = kDeclaredSpeed;
}

// Call every frame until the target is reached; subTimer is cleared so that the next sub-state
// starts its wait from zero.
void CBoss::ArriveThen(float frameDelta, int nextSubState) {
    if (MoveToTarget(frameDelta)) {
        subState = nextSubState;
        subTimer = 0.0f;
    }
}

// Moves first and tests afterwards, so y may end slightly past the line: at speed 100 a 0.02 s
// frame adds 2. It stays true on later calls, so the caller must switch state.
bool CBoss::Descend(float frameDelta, float line) {
    y += static_cast<float>(speed) * frameDelta;
    return y >= line;
}

bool CBoss::Waited(float frameDelta, float seconds) {
    return EveryPast(subTimer, seconds, frameDelta);
}

void CBoss::WaitThenWander(float frameDelta, float wait, int step, int ny, int y0,
                           int nextSubState) {
    if (Waited(frameDelta, wait)) {
        SetWanderTarget(step, ny, y0);
        subState = nextSubState;
    }
}

// Alternates between waiting in sub-state 0 and moving in sub-state 1. Any other sub-state does
// nothing here, so a phase must enter with 0 or 1.
void CBoss::Wander(float frameDelta, float wait, int step, int ny, int y0) {
    if (subState == 0) {
        WaitThenWander(frameDelta, wait, step, ny, y0, 1);
    } else if (subState == 1 && MoveToTarget(frameDelta)) {
        subState = 0;
    }
}

// Returns false on each frame of the flight. On arrival it resets the sub-state before declaring
// the card, so the phase begins its pattern from step 0.
bool CBoss::FlyToDeclaration(float frameDelta, int px, int py, int card, int bonus) {
    if (!MoveToPoint(frameDelta, px, py)) {
        return false;
    }
    subState = 0;
    subTimer = 0.0f;
    DeclareSpellCard(card, bonus);
    return true;
}

// Enemy shots are cleared in every case, while killing enemies, dropping items and ending the card
// depend on the change. The next RunPhase after the pause reads the new phase's column, whose
// operation finds subState at FlyingToDeclaration and the timers at zero.
void CBoss::ChangePhase(const PhaseChange& change) {
    owner->PlaySe(se::Destroyed);
    owner->ClearEnemyShots();
    if (change.killEnemies) {
        owner->KillAllEnemies();
    }
    if (change.dropItems) {
        owner->DropPhaseItems(CentreX(), CentreY());
    }
    if (change.endsCard) {
        owner->EndSpellCard(change.keepBackground);
    }
    ++phase;
    owner->ReseedRandom(change.reseed);
    subState = FlyingToDeclaration;
    subTimer = 0.0f;
    timerA = 0.0f;
    // Sets the speed for the flight to the declaration point; DeclareSpellCard lowers it from 200
    // to 100 on arrival.
    speed = kDeclarationFlightSpeed;
    Pause(kPhaseChangePause, true);
}
