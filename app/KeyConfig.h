// The five game actions, each bound to the logical slot of one pad button.
#pragma once

#include <array>

enum class Action { Shot = 0, Bomb = 1, Slow = 2, Pause = 3, Skip = 4 };

constexpr int kActionCount = 5;
constexpr int kLogicalKeyCount = 70;
constexpr int kCombinedBankSize = 35;
constexpr int kPadBankOffset = 35;

// Logical slots of the cursor directions.
constexpr int kSlotUp = 0;
constexpr int kSlotDown = 1;
constexpr int kSlotLeft = 2;
constexpr int kSlotRight = 3;

using KeyConfig = std::array<int, kActionCount>;

// Slots of pad buttons 1..10, in the order they are read each frame.
constexpr std::array<int, 10> kButtonSlots = {34, 32, 11, 9, 27, 12, 25, 31, 5, 4};

constexpr KeyConfig kDefaultKeyConfig = {34, 32, 9, 27, 12};

// Entries outside 0..4 read as the shot entry.
constexpr int ActionEntry(int entry) {
    return (entry < 0 || entry >= kActionCount) ? 0 : entry;
}
