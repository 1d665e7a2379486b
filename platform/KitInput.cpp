// Platform.h: window events, keyboard and pad.
#include <SDL.h>

#include "platform/Kit.h"
#include "platform/Platform.h"
#include "platform/QuitSignals.h"
#include "platform/ScanCodeTable.h"

using platform::Kit;

namespace {

// Rebuilds the key table from SDL's live state. Clearing first drops released keys, and when two
// pairs share a scanCode, either one held is enough to set it.
void ReadKeyboard(platform::InputState& input) {
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    input.keys.fill(0);
    for (const platform::ScanCodePair& pair : platform::ScanCodePairs()) {
        // SDL's array holds count entries, so a larger usage is skipped rather than read past the
        // end.
        if (pair.usage < count && state[pair.usage] != 0) {
            input.keys[pair.scanCode] = 1;
        }
    }
}

}  // namespace

int ProcessMessages() {
    Kit& kit = Kit::Get();
    if (!kit.running) {
        return -1;
    }
    // The flag latches: once set, later calls keep returning -1.
    kit.windowClosed = kit.windowClosed || platform::QuitSignals::Requested();
    // Headless runs stop here, so the key table and pad mask are left as they were.
    if (kit.headless.enabled) {
        kit.windowClosed = kit.windowClosed || kit.headless.closeRequested;
        return kit.windowClosed ? -1 : 0;
    }
    if (!kit.gamepad->Started() && kit.framesPresented > 0) {
        kit.gamepad->Start();
    }
    SDL_Event event;
    // Polling also refreshes SDL's keyboard array, so ReadKeyboard has to come after this loop.
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            kit.windowClosed = true;
        }
        kit.gamepad->HandleEvent(event);
    }
    ReadKeyboard(kit.input);
    kit.input.pad = kit.gamepad->Mask();
    return kit.windowClosed ? -1 : 0;
}

void GetAllKeyStates(std::uint8_t* buffer) {
    const auto& keys = Kit::Get().input.keys;
    std::copy(keys.begin(), keys.end(), buffer);
}

int IsKeyDown(int scanCode) {
    if (scanCode < 0 || scanCode >= key::Count) {
        return 0;
    }
    return Kit::Get().input.keys[scanCode] != 0 ? 1 : 0;
}

int GetPadState(int pad) {
    // Pads are numbered from 1; other numbers read as nothing pressed.
    return pad == 1 ? Kit::Get().input.pad : 0;
}
