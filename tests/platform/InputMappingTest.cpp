// The keyboard table (USB usage ids, as SDL scancodes are, to set-1 scan codes) and the pad mask.
#include <gtest/gtest.h>

#include <map>

#include "platform/KeyCodes.h"
#include "platform/PadMapping.h"
#include "platform/ScanCodeTable.h"

using platform::ScanCodeFromUsage;

// Checks chosen keys against literal usages, so a shifted row in the table is caught. Keys from
// the extended set have 128 added to their scan code: keypad 7 is 71 and Home is 199, keypad 0 is
// 82 and Insert is 210.
TEST(ScanCodeTable, KeysTheGameUsesMapToTheirScanCodes) {
    struct Case {
        const char* name;
        int usage;
        int scanCode;
    };
    const Case cases[] = {
        {"Escape", 41, key::Escape},
        {"1", 30, 2},
        {"0", 39, 11},
        {"Q", 20, 16},
        {"A", 4, 30},
        {"S", 22, key::S},
        {"Z", 29, key::Z},
        {"X", 27, key::X},
        {"C", 6, key::C},
        {"Return", 40, key::Return},
        {"Space", 44, key::Space},
        {"left Shift", 225, key::LeftShift},
        {"left Ctrl", 224, key::LeftControl},
        {"left Alt", 226, key::LeftAlt},
        {"right Ctrl", 228, 157},
        {"right Alt", 230, key::RightAlt},
        {"F1", 58, 59},
        {"F4", 61, key::F4},
        {"F10", 67, 68},
        {"F11", 68, 87},
        {"F12", 69, 88},
        {"Up", 82, key::Up},
        {"Left", 80, key::Left},
        {"Right", 79, key::Right},
        {"Down", 81, key::Down},
        {"Home", 74, 199},
        {"End", 77, 207},
        {"Page Up", 75, 201},
        {"Page Down", 78, 209},
        {"Insert", 73, 210},
        {"Delete", 76, 211},
        {"keypad 7", 95, 71},
        {"keypad 0", 98, 82},
        {"keypad Enter", 88, 156},
        {"keypad /", 84, 181},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScanCodeFromUsage(c.usage), c.scanCode) << c.name;
    }
    // Unknown, negative and far too large usages all give 0, which therefore means no key.
    EXPECT_EQ(ScanCodeFromUsage(0), 0);
    EXPECT_EQ(ScanCodeFromUsage(-1), 0);
    EXPECT_EQ(ScanCodeFromUsage(100000), 0);
}

TEST(ScanCodeTable, NoTwoKeysShareAScanCode) {
    std::map<int, int> usageOf;
    // Every code must be above 0, the value for no key, and below key::Count, the size of the
    // array that GetAllKeyStates fills.
    for (const platform::ScanCodePair& pair : platform::ScanCodePairs()) {
        EXPECT_GT(pair.scanCode, 0);
        EXPECT_LT(pair.scanCode, key::Count);
        // emplace keeps the first usage stored for a scan code; on a repeat, fresh is false and it
        // points to that earlier entry. The one allowed repeat is therefore tied to order: usage
        // 49 has to be listed before 50.
        const auto [it, fresh] = usageOf.emplace(pair.scanCode, pair.usage);
        // The ISO key beside Return is the same key as the US backslash.
        const bool backslashPair = pair.scanCode == 43 && pair.usage == 50 && it->second == 49;
        EXPECT_TRUE(fresh || backslashPair)
            << "usage " << pair.usage << " and " << it->second << " share " << pair.scanCode;
    }
}

TEST(PadMapping, ButtonsAndDirectionsBecomeTheirBits) {
    using platform::PadButton;
    using platform::PadReading;
    struct Case {
        const char* name;
        PadReading reading;
        int mask;
    };
    // Starts from a fresh reading with nothing pressed, so the expected mask holds this button
    // alone.
    auto pressing = [](PadButton button) {
        PadReading reading;
        reading.buttons[int(button)] = true;
        return reading;
    };
    // Positive x is right and positive y is down, as the expected masks below show.
    auto stick = [](int x, int y) {
        PadReading reading;
        reading.stickX = x;
        reading.stickY = y;
        return reading;
    };
    // Two directions are set at once to check that their bits are combined.
    PadReading dpad;
    dpad.dpadUp = true;
    dpad.dpadLeft = true;
    // The dead zone includes its edge: a stick at exactly kStickDeadZone, in either direction,
    // still counts as centred. The last case uses -32768, the lowest 16-bit value, whose positive
    // counterpart does not fit in 16 bits. Buttons 9 and 10 give the neighbouring bits 0x1000 and
    // 0x2000.
    const Case cases[] = {
        {"nothing", PadReading(), 0},
        {"A is button 1", pressing(PadButton::A), 0x10},
        {"B is button 2", pressing(PadButton::B), 0x20},
        {"Start is button 9", pressing(PadButton::Start), 0x1000},
        {"right stick click is button 10", pressing(PadButton::RightStick), 0x2000},
        {"d-pad up and left", dpad, pad::Up | pad::Left},
        {"stick inside the dead zone", stick(platform::kStickDeadZone, -platform::kStickDeadZone),
         0},
        {"stick right and down", stick(20000, 30000), pad::Right | pad::Down},
        {"stick full left and up", stick(-32768, -32768), pad::Left | pad::Up},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::ComposePadMask(c.reading), c.mask) << c.name;
    }
}
