// The four-state press cycle every logical key runs through once a frame.
#pragma once

namespace keystate {
constexpr int Up = 0;
constexpr int Pressed = 1;
constexpr int Released = 2;
constexpr int Held = 3;

// A key pressed again right after its release goes straight to Held.
constexpr int Step(int old, bool down) {
    if (down) {
        return old != Up ? Held : Pressed;
    }
    return (old == Pressed || old == Held) ? Released : Up;
}
}  // namespace keystate
