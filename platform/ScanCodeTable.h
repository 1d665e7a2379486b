// The keyboard mapping from USB HID usage ids (which is what SDL scancodes
// are) to the set-1 scan codes of KeyCodes.h.
#pragma once

#include <span>

namespace platform {

struct ScanCodePair {
    int usage;
    int scanCode;
};

// Every key the game can see; keys not listed have no scan code.
std::span<const ScanCodePair> ScanCodePairs();
// 0 when the key has no scan code.
int ScanCodeFromUsage(int usage);

}  // namespace platform
