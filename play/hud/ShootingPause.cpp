// The pause key, the pause window and its two-entry menu.
#include "app/CGame.h"
#include "app/KeyState.h"
#include "platform/Platform.h"
#include "play/CShooting.h"

namespace {
constexpr int kMenuEntries = 2;
enum PauseEntry { EntryResume = 0, EntryTitle = 1 };

constexpr int kFadePerFrame = 16;
constexpr int kOpaque = 255;
constexpr float kBobStepTime = 0.15f;
constexpr int kBobSteps = 8;
constexpr int kBobTurn = 3;

constexpr int kBackX = 60;
constexpr int kBackY = 60;

// A cell of the pause texts sheet and where it is drawn.
struct TextCell {
    int sourceX;
    int sourceY;
    int width;
    int height;
    int x;
    int y;
};
constexpr TextCell kTitle = {0, 122, 62, 17, 195, 120};
constexpr TextCell kHeading = {0, 68, 106, 19, 174, 190};
constexpr TextCell kResume = {0, 104, 38, 18, 209, 235};
constexpr TextCell kToTitle = {0, 86, 38, 18, 209, 260};
constexpr TextCell kCursor = {48, 103, 12, 12, 189, 238};
constexpr int kCursorStep = 25;
constexpr int kBoxX = 164;
constexpr int kBoxY = 170;

void DrawCell(const TextCell& cell, int y, int image) {
    DrawImageRect(cell.x, y, cell.sourceX, cell.sourceY, cell.width, cell.height, image, 1, 0);
}
}  // namespace

void CShooting::StepPause() {
    if (IsAction(keyConfig, Action::Pause, keystate::Pressed) && stageEnd == Playing &&
        gameMode != ModeStaffRoll) {
        if (pauseState == PauseOpen) {
            pauseState = PauseClosing;
            PlaySe(se::Decide);
        } else if (pauseState == PauseClosed) {
            paused = true;
            pauseBob = 0;
            pauseTimer = 0.0f;
            pauseCursor = 0;
            pauseAlpha = 0;
            pauseState = PauseOpening;
            PlaySe(se::Decide);
        }
    }
    if (!paused || pauseState != PauseOpen) {
        return;
    }
    if (IsKey(kSlotDown, keystate::Pressed)) {
        pauseCursor = (pauseCursor + 1) % kMenuEntries;
    } else if (IsKey(kSlotUp, keystate::Pressed)) {
        pauseCursor = (pauseCursor + kMenuEntries - 1) % kMenuEntries;
    } else if (IsAction(keyConfig, Action::Shot, keystate::Pressed)) {
        if (pauseCursor == EntryResume) {
            pauseState = PauseClosing;
        } else {
            quitFromPause = true;
            game->RequestReturnToTitle();
        }
    } else {
        return;
    }
    PlaySe(se::Decide);
}

void CShooting::DrawPauseWindow() {
    pauseTimer += FrameDelta();
    if (pauseTimer >= kBobStepTime) {
        pauseTimer = 0.0f;
        pauseBob = (pauseBob + 1) % kBobSteps;
    }
    if (pauseState == PauseOpening) {
        pauseAlpha += kFadePerFrame;
        if (pauseAlpha >= kOpaque) {
            pauseAlpha = kOpaque;
            pauseState = PauseOpen;
        }
    } else if (pauseState == PauseClosing) {
        pauseAlpha -= kFadePerFrame;
        if (pauseAlpha <= 0) {
            pauseAlpha = 0;
            pauseState = PauseClosed;
            paused = false;
        }
    }
    SetBlendMode(BlendMode::Alpha, pauseAlpha * 100 / kOpaque);
    DrawImage(kBackX, kBackY, hudImages.pauseBack, 1);
    SetBlendMode(BlendMode::None, 0);
}

void CShooting::DrawPauseMenu() {
    SetBlendMode(BlendMode::Alpha, pauseAlpha);
    // The title bobs up four pixels and back down.
    const int bob = pauseBob <= kBobTurn ? -pauseBob : pauseBob - kBobSteps;
    DrawCell(kTitle, kTitle.y + bob, hudImages.pauseTexts);
    DrawImage(kBoxX, kBoxY, hudImages.pauseBox, 1);
    DrawCell(kHeading, kHeading.y, hudImages.pauseTexts);
    DrawCell(kResume, kResume.y, hudImages.pauseTexts);
    DrawCell(kToTitle, kToTitle.y, hudImages.pauseTexts);
    DrawCell(kCursor, kCursor.y + kCursorStep * pauseCursor, hudImages.pauseTexts);
    SetBlendMode(BlendMode::None, 0);
}
