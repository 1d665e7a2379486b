/*
 * Turns a frame's keyboard bytes and pad mask into press states in the table behind keyStates, and
 * answers queries about them. Slots 0 to 34 combine keyboard and pad, slots 35 to 69 hold the pad
 * alone. A slot's new state depends on its old one, so step it once a frame: a second step with
 * the key down would turn Pressed into Held before a scene could see it.
 */
#include "app/CAction.h"

#include <array>

#include "app/KeyState.h"
#include "platform/KeyCodes.h"
#include "platform/Platform.h"

namespace {
// The fixed keyboard key of each action, in action order.
constexpr std::array<int, kActionCount> kActionKeys = {key::Z, key::X, key::LeftShift, key::Escape,
                                                       key::S};

struct DirectionInput {
    int slot;
    int scanCode;
    int padMask;
};
constexpr std::array<DirectionInput, 4> kDirections = {{
    {kSlotUp, key::Up, pad::Up},
    {kSlotDown, key::Down, pad::Down},
    {kSlotLeft, key::Left, pad::Left},
    {kSlotRight, key::Right, pad::Right},
}};

// Relies on the button bits lying side by side from Button1 upwards.
int ButtonMask(int buttonIndex) {
    return pad::Button1 << buttonIndex;
}
}  // namespace

void CAction::UpdatePadBit(int padState, int mask, int slot) {
    keyStates[slot] = keystate::Step(keyStates[slot], (padState & mask) != 0);
}

void CAction::ReadPadOnly(int padState) {
    for (int i = 0; i < static_cast<int>(kDirections.size()); ++i) {
        UpdatePadBit(padState, kDirections[i].padMask, kPadBankOffset + i);
    }
    for (int i = 0; i < static_cast<int>(kButtonSlots.size()); ++i) {
        UpdatePadBit(padState, ButtonMask(i), kPadBankOffset + kButtonSlots[i]);
    }
}

void CAction::UpdateKeyOrPad(std::uint8_t keyByte, int padState, int mask, int slot) {
    keyStates[slot] = keystate::Step(keyStates[slot], keyByte != 0 || (padState & mask) != 0);
}

void CAction::ReadInput(int padState, const KeyConfig& configuration) {
    std::uint8_t keys[key::Count] = {};
    GetAllKeyStates(keys);
    for (const DirectionInput& direction : kDirections) {
        UpdateKeyOrPad(keys[direction.scanCode], padState, direction.padMask, direction.slot);
    }
    for (int i = 0; i < static_cast<int>(kButtonSlots.size()); ++i) {
        const int slot = kButtonSlots[i];
        std::uint8_t keyByte = 0;
        // The first action bound to this slot supplies the key; a later action on the same slot
        // adds no key of its own. With the default configuration slot 32 matches entry 1 and reads
        // X, while slot 11 matches nothing and follows the pad alone.
        for (int entry = 0; entry < kActionCount; ++entry) {
            if (configuration[entry] == slot) {
                keyByte = keys[kActionKeys[entry]];
                break;
            }
        }
        UpdateKeyOrPad(keyByte, padState, ButtonMask(i), slot);
    }
}

bool CAction::IsKey(int index, int state) const {
    // Testing active first keeps an inactive object from reading keyStates, which may still be
    // null.
    return active && index >= 0 && index < kCombinedBankSize && keyStates[index] == state;
}

bool CAction::IsPadKey(int index, int state) const {
    return active && index >= 0 && index < kCombinedBankSize &&
           keyStates[kPadBankOffset + index] == state;
}

int CAction::GetKey(int index) const {
    if (!active || index < 0 || index >= kCombinedBankSize) {
        return keystate::Up;
    }
    return keyStates[index];
}

void CAction::ClearKey(int index) {
    if (index >= 0 && index < kCombinedBankSize) {
        keyStates[index] = keystate::Up;
    }
}

// Leaves the pad-only bank alone. A key still down afterwards reads as Pressed, not Held, on the
// next read.
void CAction::ClearAllKeys() {
    for (int i = 0; i < kCombinedBankSize; ++i) {
        keyStates[i] = keystate::Up;
    }
}
