// The headless seam: the same kit with no window and no sound device, for
// tests, benchmarks and the headless runner. The shipped game never calls it.
//
// Enable() before PlatformInit(). Drawing then goes to an offscreen 640x480
// software surface, the clock only moves when the test moves it (Sleep
// advances it too; a wait holds it at the deadline, see Clock::WaitUntil),
// input is whatever the test sets, and message boxes take queued answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace headless {

struct Options {
    // Render into the offscreen surface; off, draw calls are only logged.
    bool renderPixels = true;
};

// Enable() and Disable() end a running kit and reset every setting, key,
// queued answer and the call log, as a fresh process would start.
void Enable(const Options& options = {});
// Back to the real backend (window, sound device, real clock).
void Disable();
bool IsEnabled();

// ---- clock ----
void AdvanceClock(double milliseconds);

// ---- input ----
void SetKey(int scanCode, bool down);
void ReleaseAllKeys();
void SetPadState(int mask);
// Makes the next ProcessMessages report a closed window.
void RequestClose();

// ---- window ----
// While set, switching between window and full screen fails, as on a platform that refuses it.
void RefuseWindowModeChanges(bool refuse);

// ---- message boxes ----
// Yes/No boxes take the queued answers in order and answer No when none is
// left; OK boxes always answer Ok and take nothing from the queue.
void QueueMessageBoxAnswer(MessageBoxAnswer answer);
struct ShownMessageBox {
    std::string text;
    std::string caption;
    MessageBoxStyle style;
};
std::vector<ShownMessageBox> TakeShownMessageBoxes();

// ---- call log ----
// One readable line per draw and sound call ("DrawImageRect 10 20 ...").
void SetCallLogEnabled(bool enabled);
std::vector<std::string> TakeCallLog();

// ---- frames ----
// Pixel of the last presented frame as 0xRRGGBB; 0 outside the frame.
std::uint32_t PresentedPixel(int x, int y);
bool SavePresentedFramePng(const char* path);
int PresentedFrameCount();

// ---- state the tests inspect ----
std::string WindowTitle();
bool Windowed();
int ColourBits();
bool LogOutputEnabled();
int LoadedImageCount();
int LoadedSoundCount();

}  // namespace headless
