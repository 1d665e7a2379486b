// Keyboard scan codes and joypad bits as the game sees them. The numbering is
// the classic PC set-1 scan code table (extended keys at 0x80 + code), which
// the game's key tables and saved key settings are written in.
#pragma once

namespace key {
constexpr int Escape = 1;
constexpr int Return = 28;
constexpr int LeftControl = 29;
constexpr int S = 31;
constexpr int LeftShift = 42;
constexpr int Z = 44;
constexpr int X = 45;
constexpr int C = 46;
constexpr int Space = 57;
constexpr int F4 = 62;
constexpr int LeftAlt = 56;
constexpr int RightAlt = 184;
constexpr int Up = 200;
constexpr int Left = 203;
constexpr int Right = 205;
constexpr int Down = 208;
constexpr int Count = 256;
}  // namespace key

namespace pad {
constexpr int Down = 0x1;
constexpr int Left = 0x2;
constexpr int Right = 0x4;
constexpr int Up = 0x8;
// Buttons 1..10 occupy bits 0x10..0x2000; button 9 is Start.
constexpr int Button1 = 0x10;
constexpr int ButtonCount = 10;
constexpr int ButtonBit(int button) {
    return Button1 << (button - 1);
}
}  // namespace pad
