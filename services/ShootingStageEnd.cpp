// How play ends: a cleared stage and its bonus, the last life lost, the
// results timeline, and where each ending leads.
#include <algorithm>
#include <cstdint>

#include "app/CGame.h"
#include "app/KeyState.h"
#include "play/CShooting.h"
#include "play/SaturatedInt.h"
#include "play/StageEndState.h"
#include "player/CJiki.h"
#include "player/PlayerState.h"
#include "script/CText.h"

namespace {
// Turns the end of a stage into a score bonus, a timed results sequence and one request to the
// game object for where to go next. StageCleared and OutOfLives set the state, step and timer in
// stageEnd. UpdateStageEnd then moves the step on through a lead-in, a wipe and a prompt period,
// and StepStageEndKeys can cut the prompt period short. Both routes out call the same Leave
// methods and then set the prompt to NoPrompt, which keeps the request from being made twice.
constexpr int kModeCount = 5;
constexpr int kStageModeBonus[kModeCount] = {10000, 20000, 50000, 50000, 0};
constexpr int kPerStage = 5000;
constexpr int kBombsBonus = 10000;
constexpr int kPerStageBomb = 2000;
constexpr int kMissesBonus = 15000;
constexpr int kPerStageMiss = 5000;
constexpr int kStartBombsBonus = 12000;
constexpr int kPerStartBomb = 3000;
constexpr int kStartLivesBonus = 25000;
constexpr int kPerStartLife = 5000;

struct FinalBonusRates {
    int base;
    int perBomb;
    int perLife;
    int perGraze;
};
// Rows follow gameMode. The last row is all zeros, so mode 4 and above get a final bonus of zero
// whatever stock is left.
constexpr FinalBonusRates kFinalRates[kModeCount] = {{3000000, 100000, 500000, 1000},
                                                     {5000000, 400000, 2000000, 5000},
                                                     {5000000, 400000, 2000000, 5000},
                                                     {5000000, 400000, 2000000, 5000},
                                                     {0, 0, 0, 0}};
// The stock and lives a final bonus counts from: three of each pay the base rate once.
constexpr int kFinalBonusOffset = 3;

constexpr float kLeadStepTime = 0.01f;
constexpr float kPromptStepTime = 0.1f;
constexpr float kWipeSpeed = 250.0f;
constexpr int kWipeDone = 255;

// Keeps table lookups in bounds: mode 7 reads row 4 and mode -1 reads row 0.
int ModeRow(int gameMode) {
    return std::clamp(gameMode, 0, kModeCount - 1);
}
}  // namespace

void CShooting::StageCleared() {
    StageEndState& end = *stageEnd;
    // Outside the staff roll, a game over already under way wins over a clear that arrives after
    // it.
    if (gameMode != ModeStaffRoll && end.state == StageEndState::GameOver) {
        return;
    }
    end.state = StageEndState::Cleared;
    end.step = 0;
    end.timer = 0.0f;
    ReturnPlayerControl();
    if (gameMode == ModeStaffRoll) {
        return;
    }
    frozen = true;
    // The stage's dialogue goes on from where the boss fight stopped it.
    if (text->Resume()) {
        talking = 1;
    }
    // The last stage, and any stage in a mode above ModeSecond, pays the final bonus in place of
    // the stage bonus.
    if (stage == kLastStage || gameMode > ModeSecond) {
        FinalBonus();
    } else {
        StageBonus();
    }
}

// For mode 0, stage 2, one bomb used, no misses and three starting bombs and lives, the parts are
// 10000 + 10000 + 8000 + 15000 + 3000 + 10000 = 56000. With 40 stage items the total is 2240000.
void CShooting::StageBonus() {
    StageEndState::Bonus& bonus = stageEnd->bonus;
    bonus.mode = kStageModeBonus[ModeRow(gameMode)];
    bonus.stage = SaturatedInt(std::int64_t{stage} * kPerStage);
    // The bomb and miss parts stop at zero: six bombs would give 10000 - 12000, which is raised to
    // 0.
    bonus.bombs = SaturatedInt(std::max<std::int64_t>(
        0, kBombsBonus - std::int64_t{playerState->stageBombs} * kPerStageBomb));
    bonus.misses = SaturatedInt(std::max<std::int64_t>(
        0, kMissesBonus - std::int64_t{playerState->stageMisses} * kPerStageMiss));
    bonus.startBombs = SaturatedInt(kStartBombsBonus - std::int64_t{startBombs} * kPerStartBomb);
    bonus.startLives = SaturatedInt(kStartLivesBonus - std::int64_t{startLives} * kPerStartLife);
    const std::int64_t sum = std::int64_t{bonus.mode} + bonus.stage + bonus.bombs + bonus.misses +
                             bonus.startBombs + bonus.startLives;
    bonus.sum = SaturatedInt(sum);
    // The items multiply the whole sum, so a stage with no items pays nothing. The product is
    // formed in 64 bits before it is narrowed.
    bonus.total = SaturatedInt(sum * stageItems);
    AddScoreRaw(bonus.total);
}

// For mode 0, two bombs and one life left from three of each, and a graze of 200, this pays
// 3000000 + 2 * 100000 + 1 * 500000 + 200 * 1000 = 3900000.
void CShooting::FinalBonus() {
    const FinalBonusRates& rates = kFinalRates[ModeRow(gameMode)];
    StageEndState::Bonus& bonus = stageEnd->bonus;
    // Without a player object the lives count as zero, and the bonus is still worked out.
    const std::int64_t lives = player ? player->lives : 0;
    const std::int64_t bombPart =
        (std::int64_t{bombs} - startBombs + kFinalBonusOffset) * rates.perBomb;
    const std::int64_t total = std::int64_t{rates.base} + bombPart +
                               (lives - startLives + kFinalBonusOffset) * rates.perLife +
                               std::int64_t{graze} * rates.perGraze;
    bonus.mode = rates.base;
    bonus.startBombs = SaturatedInt(bombPart);
    bonus.sum = SaturatedInt(total);
    bonus.total = bonus.sum;
    AddScoreRaw(bonus.total);
}

void CShooting::OutOfLives() {
    StageEndState& end = *stageEnd;
    end.step = 0;
    end.timer = 0.0f;
    // While continues remain, the choice starts on yes and the spell record stays open; it is
    // closed here only when the game is really over.
    if (continues > 0) {
        end.state = StageEndState::ContinueOffer;
        end.continueChoice = StageEndState::ChooseYes;
        return;
    }
    end.state = StageEndState::GameOver;
    CloseSpellRecord(false);
}

void CShooting::UpdateStageEnd() {
    StageEndState& end = *stageEnd;
    if (end.state == StageEndState::ContinueOffer) {
        DrawContinue();
        return;
    }
    if (end.state != StageEndState::Cleared && end.state != StageEndState::GameOver) {
        return;
    }
    const float frameDelta = FrameDelta();
    const bool drawn = gameMode != ModeStaffRoll;
    if (end.step < StageEndState::WipeStartStep) {
        // However long a frame takes, the lead-in takes one frame a step.
        end.timer += frameDelta;
        // A 60 Hz frame lasts about 0.017 s and so takes a step by itself, while shorter frames
        // add up until they reach 0.01 s.
        if (end.timer >= kLeadStepTime) {
            ++end.step;
            end.timer = 0.0f;
        }
    } else if (end.step == StageEndState::WipeStartStep) {
        // The freeze is needed here too, since OutOfLives does not set it and StageCleared returns
        // before it in the staff roll.
        frozen = true;
        end.wipe = 0;
        end.step = StageEndState::WipingStep;
    } else if (end.step == StageEndState::WipingStep) {
        // The wipe is a whole number, so the fraction is dropped on each frame: at 60 Hz it grows
        // by 4, not 4.17, and reaches 255 after 64 frames.
        end.wipe = static_cast<int>(static_cast<float>(end.wipe) + frameDelta * kWipeSpeed);
        if (end.wipe >= kWipeDone) {
            end.wipe = kWipeDone;
            end.step = StageEndState::ShownStep;
            // The prompt is set only once the wipe is full, so StepStageEndKeys ignores keys until
            // then.
            end.prompt = end.state == StageEndState::Cleared ? StageEndState::ClearedPrompt
                                                             : StageEndState::GameOverPrompt;
        }
        if (drawn) {
            DrawResults();
        }
    } else {
        if (drawn) {
            DrawResults();
        }
        // The way out has already been requested; the results stay on screen but the timer no
        // longer runs.
        if (end.prompt == StageEndState::NoPrompt) {
            return;
        }
        end.timer += frameDelta;
        if (end.timer >= kPromptStepTime) {
            end.timer = 0.0f;
            ++end.step;
        }
        if (end.step > StageEndState::TimeOutStep) {
            if (end.prompt == StageEndState::ClearedPrompt) {
                LeaveClearedStage();
            } else {
                LeaveGameOver(true);
            }
            end.prompt = StageEndState::NoPrompt;
        }
    }
}

// A cleared stage can be left with the shot or the skip key, a game over only with the shot key.
void CShooting::StepStageEndKeys() {
    const bool shotPressed = IsAction(keyConfig, Action::Shot, keystate::Pressed);
    if (stageEnd->prompt == StageEndState::ClearedPrompt &&
        (shotPressed || IsAction(keyConfig, Action::Skip, keystate::Pressed))) {
        LeaveClearedStage();
        stageEnd->prompt = StageEndState::NoPrompt;
    } else if (stageEnd->prompt == StageEndState::GameOverPrompt && shotPressed) {
        LeaveGameOver(gameMode != ModeStaffRoll);
        stageEnd->prompt = StageEndState::NoPrompt;
    }
}

void CShooting::LeaveClearedStage() {
    if (gameMode == ModeStaffRoll) {
        game->RequestReturnToTitle();
    } else if (gameMode == ModeExtra1 || gameMode == ModeExtra2) {
        game->RequestReturnToTitle();
        // Set before SaveSettings, so that the new value is in place when the settings are stored.
        unlocked = 1;
        SaveSettings();
    } else if (stage < kLastStage) {
        game->RequestNextStage();
    } else {
        game->RequestEnding();
        // Only a run that still has at least kFullContinues continues sets unlocked here, but the
        // settings are saved either way.
        if (continues >= kFullContinues) {
            unlocked = 1;
        }
        SaveSettings();
    }
}

void CShooting::LeaveGameOver(bool storeSettings) {
    game->RequestReturnToTitle();
    if (storeSettings) {
        SaveSettings();
    }
}
