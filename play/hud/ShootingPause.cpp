// The pause key, the pause window and its two-entry menu.
#include "app/CGame.h"
#include "app/KeyState.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "play/StageEndState.h"
#include "play/hud/HudState.h"
#include "play/hud/SheetCell.h"
#include "services/PlayAudioFiles.h"

namespace {
// Must match the number of PauseEntry values, since the cursor wraps by it.
constexpr int kMenuEntries = 2;
enum PauseEntry { EntryResume = 0, EntryTitle = 1 };

constexpr int kOpaque = 255;
constexpr float kBobStepTime = 0.15f;
constexpr int kBobSteps = 8;
// Last step of the upward half: steps 0 to 3 shift by 0 to -3, steps 4 to 7 by -4 back to -1.
constexpr int kBobTurn = 3;

constexpr SheetCell kTitle = {0, 122, 62, 17, 195, 120};
constexpr SheetCell kHeading = {0, 68, 106, 19, 174, 190};
constexpr SheetCell kResume = {0, 104, 38, 18, 209, 235};
constexpr SheetCell kToTitle = {0, 86, 38, 18, 209, 260};
}  // namespace

// Only changes the pause state and cursor; the fades that lead from opening to open and from
// closing to closed advance in DrawPauseWindow, so that must keep being called while paused. A
// pause key pressed during either fade is ignored.
void CShooting::StepPause() {
    if (IsAction(keyConfig, Action::Pause, keystate::Pressed) &&
        stageEnd->state == StageEndState::Playing && gameMode != ModeStaffRoll) {
        if (hud->pauseState == HudState::PauseOpen) {
            hud->pauseState = HudState::PauseClosing;
            PlaySe(se::Decide);
        } else if (hud->pauseState == HudState::PauseClosed) {
            paused = true;
            hud->pauseBob = 0;
            hud->pauseTimer = 0.0f;
            hud->pauseCursor = 0;
            hud->pauseAlpha = 0;
            hud->pauseState = HudState::PauseOpening;
            PlaySe(se::Decide);
        }
    }
    // The menu takes keys only once fully faded in, so the press that opened the window cannot
    // also pick an entry.
    if (!paused || hud->pauseState != HudState::PauseOpen) {
        return;
    }
    if (IsKey(kSlotDown, keystate::Pressed)) {
        hud->pauseCursor = (hud->pauseCursor + 1) % kMenuEntries;
    } else if (IsKey(kSlotUp, keystate::Pressed)) {
        // Adding the entry count first keeps the remainder from going negative: from 0, (0 + 2 -
        // 1) % 2 gives 1.
        hud->pauseCursor = (hud->pauseCursor + kMenuEntries - 1) % kMenuEntries;
    } else if (IsAction(keyConfig, Action::Shot, keystate::Pressed)) {
        if (hud->pauseCursor == EntryResume) {
            hud->pauseState = HudState::PauseClosing;
        } else {
            // The window stays open and the game paused; only the request is made here.
            hud->quitFromPause = true;
            game->RequestReturnToTitle();
        }
    } else {
        return;
    }
    // Reached by a cursor move or a choice alike; a frame with no menu key has already returned.
    PlaySe(se::Decide);
}

void CShooting::DrawPauseWindow() {
    hud->pauseTimer += FrameDelta();
    if (hud->pauseTimer >= kBobStepTime) {
        hud->pauseTimer = 0.0f;
        hud->pauseBob = (hud->pauseBob + 1) % kBobSteps;
    }
    if (hud->pauseState == HudState::PauseOpening) {
        // The fade counts drawn frames, while the bob above counts seconds.
        hud->pauseAlpha += menuwindow::kFadePerFrame;
        if (hud->pauseAlpha >= kOpaque) {
            hud->pauseAlpha = kOpaque;
            hud->pauseState = HudState::PauseOpen;
        }
    } else if (hud->pauseState == HudState::PauseClosing) {
        hud->pauseAlpha -= menuwindow::kFadePerFrame;
        if (hud->pauseAlpha <= 0) {
            hud->pauseAlpha = 0;
            hud->pauseState = HudState::PauseClosed;
            // The game resumes only here, after the window has faded out, not when closing was
            // chosen.
            paused = false;
        }
    }
    // Multiplying before dividing matters in whole numbers: alpha 128 gives 50, and a full 255
    // gives 100, so the backdrop stays translucent.
    SetBlendMode(BlendMode::Alpha, hud->pauseAlpha * 100 / kOpaque);
    DrawImage(menuwindow::kBackX, menuwindow::kBackY, hud->images.pauseBack, 1);
    SetBlendMode(BlendMode::None, 0);
}

void CShooting::DrawPauseMenu() {
    const HudState::Images& hudImages = hud->images;
    SetBlendMode(BlendMode::Alpha, hud->pauseAlpha);
    // The title bobs up four pixels and back down.
    const int bob = hud->pauseBob <= kBobTurn ? -hud->pauseBob : hud->pauseBob - kBobSteps;
    DrawSheetCell(kTitle, kTitle.y + bob, hudImages.pauseTexts);
    DrawImage(menuwindow::kBoxX, menuwindow::kBoxY, hudImages.pauseBox, 1);
    DrawSheetCell(kHeading, kHeading.y, hudImages.pauseTexts);
    DrawSheetCell(kResume, kResume.y, hudImages.pauseTexts);
    DrawSheetCell(kToTitle, kToTitle.y, hudImages.pauseTexts);
    menuwindow::DrawCursor(hud->pauseCursor, hudImages.pauseTexts);
    SetBlendMode(BlendMode::None, 0);
}
