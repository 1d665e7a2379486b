// The headless seam: the same kit with no window and no sound device, for
// tests, benchmarks and the headless runner. The shipped game never calls it.
//
// Enable() before PlatformInit(). Drawing then goes to an offscreen 640x480
// software surface, the clock only moves when the test moves it (Sleep
// advances it too), input is whatever the test sets, and message boxes take
// queued answers.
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

void Enable(const Options& options = {});
bool IsEnabled();

// ---- clock ----
void AdvanceClock(double milliseconds);

// ---- input ----
void SetKey(int scanCode, bool down);
void ReleaseAllKeys();
void SetPadState(int mask);
// Makes the next ProcessMessages report a closed window.
void RequestClose();

// ---- message boxes ----
// Answers are taken in order; with none queued a box answers No (or Ok).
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
