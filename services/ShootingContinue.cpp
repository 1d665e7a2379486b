// The continue offer after the last life: a short pause, then a yes/no
// panel. Yes puts the player back where it fell with full lives and a score
// whose last digit tells the continues used; no starts the game-over results.
#include "app/KeyState.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "play/StageEndState.h"
#include "play/hud/HudState.h"
#include "play/hud/SheetCell.h"
#include "player/CJiki.h"

namespace {
enum ContinueStep { Waiting = 0, FadingIn = 1, Shown = 2 };
constexpr float kWaitTime = 0.5f;
constexpr int kChoices = 2;
constexpr float kFlickerStepTime = 0.1f;
constexpr int kFlickerSteps = 8;
constexpr int kOpaque = 255;

constexpr SheetCell kQuestion = {0, 0, 109, 18, 174, 190};
constexpr SheetCell kYes = {0, 18, 45, 18, 209, 235};
constexpr SheetCell kNo = {0, 36, 45, 18, 209, 260};
// The sheet holds "3 left" at the top, each fewer one row further down.
constexpr SheetCell kLeft = {64, 72, 45, 13, 209, 210};
constexpr int kLeftRowStep = 18;
}  // namespace

void CShooting::StepContinue() {
    StageEndState& end = *stageEnd;
    const float frameDelta = FrameDelta();
    if (end.step == Waiting) {
        end.timer += frameDelta;
        if (end.timer >= kWaitTime) {
            end.timer = 0.0f;
            end.step = FadingIn;
            frozen = true;
            end.continueAlpha = 0;
        }
        return;
    }
    if (IsKey(kSlotUp, keystate::Pressed)) {
        end.continueChoice = (end.continueChoice + kChoices - 1) % kChoices;
    } else if (IsKey(kSlotDown, keystate::Pressed)) {
        end.continueChoice = (end.continueChoice + 1) % kChoices;
    }
    if (IsAction(keyConfig, Action::Shot, keystate::Pressed)) {
        if (end.continueChoice == StageEndState::ChooseYes) {
            player->Restart(startLives);
            const ScreenPoint at = GetPlayerPosition();
            DropOnContinue(at.x, at.y);
            ClearEnemyShots();
            // The last digit of the score tells how many continues were used.
            score = kFullContinues + 1 - continues;
            stageScore = score;
            --continues;
            frozen = false;
            end.state = StageEndState::Playing;
            graze = 0;
            pointItems = 0;
            extendIndex = 0;
        } else {
            end.state = StageEndState::GameOver;
            // The game-over results start from the beginning of their timeline.
            end.step = 0;
            end.timer = 0.0f;
            frozen = false;
            CloseSpellRecord(false);
        }
    }
    end.flickerTimer += frameDelta;
    if (end.flickerTimer >= kFlickerStepTime) {
        end.flickerTimer = 0.0f;
        end.continueFlicker = (end.continueFlicker + 1) % kFlickerSteps;
    }
}

void CShooting::DrawContinue() {
    StageEndState& end = *stageEnd;
    if (end.step == Waiting) {
        return;
    }
    if (end.step == FadingIn) {
        end.continueAlpha += menuwindow::kFadePerFrame;
        if (end.continueAlpha >= kOpaque) {
            end.continueAlpha = kOpaque;
            end.step = Shown;
        }
    }
    const HudState::Images& hudImages = hud->images;
    SetBlendMode(BlendMode::Alpha, end.continueAlpha * 100 / kOpaque);
    DrawImage(menuwindow::kBackX, menuwindow::kBackY, hudImages.pauseBack, 1);
    SetBlendMode(BlendMode::Alpha, end.continueAlpha);
    DrawImage(menuwindow::kBoxX, menuwindow::kBoxY, hudImages.pauseBox, 1);
    DrawSheetCell(kQuestion, hudImages.pauseTexts);
    SheetCell left = kLeft;
    left.sourceY -= continues * kLeftRowStep;
    DrawSheetCell(left, hudImages.pauseTexts);
    DrawSheetCell(kYes, hudImages.pauseTexts);
    DrawSheetCell(kNo, hudImages.pauseTexts);
    menuwindow::DrawCursor(end.continueChoice, hudImages.pauseTexts);
    SetBlendMode(BlendMode::None, 0);
}
