#include "app/CDxApp.h"

#include <algorithm>

#include "app/CGame.h"
#include "app/ScreenSettings.h"
#include "platform/KeyCodes.h"
#include "platform/Platform.h"

namespace {
constexpr const char* kArchiveExtension = "dat";
// The build sets the key; it must match the one the shipped archives were packed with.
constexpr const char* kArchiveKey = ZENTARI_ARCHIVE_KEY;
constexpr double kVerticalSyncSlackMs = 4.0;
}  // namespace

CDxApp::CDxApp() : game(std::make_unique<CGame>()) {
    timerPeriod = std::max(GetTimerMinPeriod(), 1);
    TimerBeginPeriod(timerPeriod);
}

CDxApp::~CDxApp() {
    TimerEndPeriod(timerPeriod);
}

void CDxApp::Run(int colourBits, bool windowed) {
    Start(colourBits, windowed);
    while (Turn()) {
    }
    Finish();
}

void CDxApp::Start(int colourBits, bool windowed) {
    SetArchiveExtension(kArchiveExtension);
    SetArchiveKey(kArchiveKey);
    SetFontType(kAntialiasedFont);
    game->Init(this, colourBits, windowed);
    ResetFrameClock();
}

bool CDxApp::Turn() {
    if (!KeepRunning()) {
        return false;
    }
    StartFrame();
    DrawFrame();
    return true;
}

void CDxApp::Finish() {
    game->End();
}

void CDxApp::ResetFrameClock() {
    frameDelta = 0.0f;
    lastFrameTime = GetClockMs();
    nextFrameDue = lastFrameTime + frameInterval;
}

bool CDxApp::KeepRunning() const {
    const bool altF4 =
        IsKeyDown(key::F4) == 1 && (IsKeyDown(key::LeftAlt) == 1 || IsKeyDown(key::RightAlt) == 1);
    return ProcessMessages() == 0 && !altF4 && !quitRequested;
}

void CDxApp::StartFrame() {
    // Frames fall due on a fixed grid, so waking a little late never delays the
    // next one; a frame more than an interval behind starts a fresh grid rather
    // than rushing to catch up. A slow frame is still passed on in full.
    const double frameStart = GetClockMs();
    if (frameStart - nextFrameDue > frameInterval) {
        nextFrameDue = frameStart;
    }
    frameDelta = static_cast<float>(frameStart - lastFrameTime) * 0.001f;
    lastFrameTime = frameStart;
    nextFrameDue += frameInterval;
}

void CDxApp::DrawFrame() {
    ClearScreen();
    game->FrameStep();
    // The wait comes between drawing and presenting, so the presents keep the grid
    // however long the drawing took; the renderer would otherwise draw inside the
    // present. With vertical sync the present finishes the wait on the refresh itself.
    FlushDrawing();
    if (gridStarted) {
        WaitUntilClockMs(PresentWaitsForDisplay() ? nextFrameDue - kVerticalSyncSlackMs
                                                  : nextFrameDue);
    }
    PresentFrame();
    if (!gridStarted) {
        nextFrameDue = GetClockMs();
        gridStarted = true;
    }
}
