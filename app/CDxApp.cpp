#include "app/CDxApp.h"

#include <algorithm>

#include "app/CGame.h"
#include "platform/KeyCodes.h"
#include "platform/Platform.h"

namespace {
constexpr const char* kArchiveExtension = "dat";
// The build sets the key; it must match the one the shipped archives were packed with.
constexpr const char* kArchiveKey = ZENTARI_ARCHIVE_KEY;
constexpr int kAntialiasedFont = 2;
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
    lastFrameTime = GetClockMs();
    SetFontType(kAntialiasedFont);
    game->Init(this, colourBits, windowed);
}

bool CDxApp::Turn() {
    if (!KeepRunning()) {
        return false;
    }
    WaitFrame();
    DrawFrame();
    return true;
}

void CDxApp::Finish() {
    game->End();
}

void CDxApp::ResetFrameClock() {
    frameDelta = 0.0f;
    lastFrameTime = GetClockMs();
}

bool CDxApp::KeepRunning() const {
    const bool altF4 =
        IsKeyDown(key::F4) == 1 && (IsKeyDown(key::LeftAlt) == 1 || IsKeyDown(key::RightAlt) == 1);
    return ProcessMessages() == 0 && !altF4 && !quitRequested;
}

void CDxApp::WaitFrame() {
    // Compares the reading taken before each sleep, so a frame is never
    // shorter than the interval and a slow one is passed on in full.
    float elapsed = static_cast<float>(GetClockMs() - lastFrameTime);
    while (elapsed < frameInterval) {
        elapsed = static_cast<float>(GetClockMs() - lastFrameTime);
        Sleep(1);
    }
    frameDelta = elapsed * 0.001f;
    lastFrameTime = GetClockMs();
}

void CDxApp::DrawFrame() {
    ClearScreen();
    game->FrameStep();
    PresentFrame();
}
