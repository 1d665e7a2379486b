#include "platform/ScanCodeTable.h"

#include <array>

namespace platform {
namespace {

// Usage ids are those of the USB HID keyboard page; scan codes carry the
// extended keys (E0 prefix) at 0x80 + code.
constexpr ScanCodePair kPairs[] = {
    {4, 30},     // A
    {5, 48},     // B
    {6, 46},     // C
    {7, 32},     // D
    {8, 18},     // E
    {9, 33},     // F
    {10, 34},    // G
    {11, 35},    // H
    {12, 23},    // I
    {13, 36},    // J
    {14, 37},    // K
    {15, 38},    // L
    {16, 50},    // M
    {17, 49},    // N
    {18, 24},    // O
    {19, 25},    // P
    {20, 16},    // Q
    {21, 19},    // R
    {22, 31},    // S
    {23, 20},    // T
    {24, 22},    // U
    {25, 47},    // V
    {26, 17},    // W
    {27, 45},    // X
    {28, 21},    // Y
    {29, 44},    // Z
    {30, 2},     // 1
    {31, 3},     // 2
    {32, 4},     // 3
    {33, 5},     // 4
    {34, 6},     // 5
    {35, 7},     // 6
    {36, 8},     // 7
    {37, 9},     // 8
    {38, 10},    // 9
    {39, 11},    // 0
    {40, 28},    // Return
    {41, 1},     // Escape
    {42, 14},    // Backspace
    {43, 15},    // Tab
    {44, 57},    // Space
    {45, 12},    // -
    {46, 13},    // =
    {47, 26},    // [
    {48, 27},    // ]
    {49, 43},    // backslash
    {50, 43},    // ISO # (the backslash key)
    {51, 39},    // ;
    {52, 40},    // '
    {53, 41},    // `
    {54, 51},    // ,
    {55, 52},    // .
    {56, 53},    // /
    {57, 58},    // Caps Lock
    {58, 59},    // F1
    {59, 60},    // F2
    {60, 61},    // F3
    {61, 62},    // F4
    {62, 63},    // F5
    {63, 64},    // F6
    {64, 65},    // F7
    {65, 66},    // F8
    {66, 67},    // F9
    {67, 68},    // F10
    {68, 87},    // F11
    {69, 88},    // F12
    {70, 183},   // Print Screen
    {71, 70},    // Scroll Lock
    {72, 197},   // Pause
    {73, 210},   // Insert
    {74, 199},   // Home
    {75, 201},   // Page Up
    {76, 211},   // Delete
    {77, 207},   // End
    {78, 209},   // Page Down
    {79, 205},   // Right
    {80, 203},   // Left
    {81, 208},   // Down
    {82, 200},   // Up
    {83, 69},    // Num Lock
    {84, 181},   // keypad /
    {85, 55},    // keypad *
    {86, 74},    // keypad -
    {87, 78},    // keypad +
    {88, 156},   // keypad Enter
    {89, 79},    // keypad 1
    {90, 80},    // keypad 2
    {91, 81},    // keypad 3
    {92, 75},    // keypad 4
    {93, 76},    // keypad 5
    {94, 77},    // keypad 6
    {95, 71},    // keypad 7
    {96, 72},    // keypad 8
    {97, 73},    // keypad 9
    {98, 82},    // keypad 0
    {99, 83},    // keypad .
    {100, 86},   // ISO backslash
    {101, 221},  // Application
    {102, 222},  // Power
    {103, 141},  // keypad =
    {104, 100},  // F13
    {105, 101},  // F14
    {106, 102},  // F15
    {127, 160},  // Mute
    {128, 176},  // Volume Up
    {129, 174},  // Volume Down
    {133, 179},  // keypad comma
    {135, 115},  // Ro
    {136, 112},  // Kana
    {137, 125},  // Yen
    {138, 121},  // Henkan
    {139, 123},  // Muhenkan
    {224, 29},   // left Control
    {225, 42},   // left Shift
    {226, 56},   // left Alt
    {227, 219},  // left Windows
    {228, 157},  // right Control
    {229, 54},   // right Shift
    {230, 184},  // right Alt
    {231, 220},  // right Windows
};

constexpr int kUsageCount = 512;

constexpr std::array<int, kUsageCount> BuildLookup() {
    std::array<int, kUsageCount> lookup{};
    for (const ScanCodePair& pair : kPairs) {
        lookup[pair.usage] = pair.scanCode;
    }
    return lookup;
}

constexpr std::array<int, kUsageCount> kLookup = BuildLookup();

}  // namespace

std::span<const ScanCodePair> ScanCodePairs() {
    return kPairs;
}

int ScanCodeFromUsage(int usage) {
    return usage >= 0 && usage < kUsageCount ? kLookup[usage] : 0;
}

}  // namespace platform
