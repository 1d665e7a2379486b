// Keyboard and pad as the game reads them. The real backend refreshes them in
// ProcessMessages; the headless seam sets them directly.
#pragma once

#include <array>
#include <cstdint>

#include "platform/KeyCodes.h"

namespace platform {

struct InputState {
    std::array<std::uint8_t, key::Count> keys{};
    int pad = 0;

    void Clear() {
        keys.fill(0);
        pad = 0;
    }
};

}  // namespace platform
