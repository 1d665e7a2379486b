// How the first game controller becomes the bit mask of GetPadState.
#pragma once

namespace platform {

// Pad buttons 1..10 in order. The first four match the face-button habit of
// PC pads, the shoulders come next, Start sits at button 9 where the game
// expects it, and Back and the stick clicks fill the remaining slots.
enum class PadButton {
    A,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    Back,
    LeftStick,
    Start,
    RightStick
};
constexpr int kPadButtonCount = 10;

// Stick travel (of 32767) that still counts as centred.
constexpr int kStickDeadZone = 12000;

struct PadReading {
    bool buttons[kPadButtonCount] = {};
    bool dpadUp = false;
    bool dpadDown = false;
    bool dpadLeft = false;
    bool dpadRight = false;
    // Left stick, -32768..32767, y grows downwards.
    int stickX = 0;
    int stickY = 0;
};

int ComposePadMask(const PadReading& reading);

}  // namespace platform
