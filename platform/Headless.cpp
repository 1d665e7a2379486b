// Headless.h: the test seam over the kit.
#include "platform/Headless.h"

#include "platform/Kit.h"
#include "platform/QuitSignals.h"

using platform::Kit;

namespace headless {
namespace {

void Reset(Kit& kit, bool enabled, const Options& options) {
    // The kit is stopped first, while its state still matches the backend it was started with; the
    // next Start() chooses by the values set below.
    kit.Stop();
    platform::QuitSignals::Forget();
    kit.ResetWishes();
    // A new state drops queued answers, shown boxes, a pending close and the window-mode refusal.
    // It also clears enabled and options, so both are set after it.
    kit.headless = platform::HeadlessState();
    kit.headless.enabled = enabled;
    kit.headless.options = options;
    kit.clock.SetManual(enabled);
    kit.input.Clear();
    kit.calls.SetEnabled(false);
    kit.calls.Clear();
}

}  // namespace

void Enable(const Options& options) {
    Reset(Kit::Get(), true, options);
}

void Disable() {
    Reset(Kit::Get(), false, Options());
}

bool IsEnabled() {
    return Kit::Get().headless.enabled;
}

void AdvanceClock(double milliseconds) {
    Kit::Get().clock.Advance(milliseconds);
}

void SetKey(int scanCode, bool down) {
    // Codes outside 0 to 255 are ignored, as the key array has 256 entries.
    if (scanCode >= 0 && scanCode < key::Count) {
        Kit::Get().input.keys[scanCode] = down ? 1 : 0;
    }
}

void ReleaseAllKeys() {
    Kit::Get().input.keys.fill(0);
}

void SetPadState(int mask) {
    // The mask replaces the old one whole: 0x18 holds Up and button 1 and lets go of everything
    // else.
    Kit::Get().input.pad = mask;
}

void RequestClose() {
    Kit::Get().headless.closeRequested = true;
}

void RefuseWindowModeChanges(bool refuse) {
    Kit::Get().headless.refuseWindowMode = refuse;
}

void QueueMessageBoxAnswer(MessageBoxAnswer answer) {
    Kit::Get().headless.answers.push_back(answer);
}

std::vector<ShownMessageBox> TakeShownMessageBoxes() {
    std::vector<ShownMessageBox> shown;
    // The swap leaves the kept list empty, so each call returns just the boxes shown since the
    // last one.
    shown.swap(Kit::Get().headless.shown);
    return shown;
}

void SetCallLogEnabled(bool enabled) {
    Kit::Get().calls.SetEnabled(enabled);
}

std::vector<std::string> TakeCallLog() {
    return Kit::Get().calls.Take();
}

std::uint32_t PresentedPixel(int x, int y) {
    const Kit& kit = Kit::Get();
    // An offscreen surface exists only while a headless kit runs; otherwise the answer is 0.
    return kit.offscreen != nullptr ? kit.offscreen->PresentedPixel(x, y) : 0;
}

bool SavePresentedFramePng(const char* path) {
    const Kit& kit = Kit::Get();
    return kit.offscreen != nullptr && kit.offscreen->SavePresentedPng(path);
}

int PresentedFrameCount() {
    return Kit::Get().framesPresented;
}

std::string WindowTitle() {
    // Read from the settings, which outlive Stop(), so it answers without a running kit too.
    return Kit::Get().screenSettings.title;
}

bool Windowed() {
    return Kit::Get().screenSettings.windowed;
}

int ColourBits() {
    return Kit::Get().screenSettings.colourBits;
}

bool LogOutputEnabled() {
    return Kit::Get().logWanted;
}

int LoadedImageCount() {
    const Kit& kit = Kit::Get();
    // The store is gone once the kit stops, which counts as no pictures.
    return kit.images ? kit.images->Count() : 0;
}

int LoadedSoundCount() {
    const Kit& kit = Kit::Get();
    return kit.sounds ? kit.sounds->Count() : 0;
}

}  // namespace headless
