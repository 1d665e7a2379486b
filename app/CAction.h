// Base of every scene and of the scene manager: the per-frame hooks and the
// logical-key queries every scene shares.
#pragma once

#include <cstdint>

#include "app/KeyConfig.h"

class CAction {
  public:
    virtual ~CAction() = default;
    // One frame: update, then the scene's own Draw().
    virtual void Frame() {}
    virtual void Draw() {}

    // Steps one slot from a pad bit alone.
    void UpdatePadBit(int padState, int mask, int slot);
    // Steps the pad-only bank, which the key-configuration screen reads.
    void ReadPadOnly(int padState);
    // Steps one slot from a keyboard byte and a pad bit together.
    void UpdateKeyOrPad(std::uint8_t keyByte, int padState, int mask, int slot);
    // The per-frame read of keyboard and pad into the combined bank.
    void ReadInput(int padState, const KeyConfig& configuration);

    bool IsKey(int index, int state) const;
    bool IsPadKey(int index, int state) const;
    int GetKey(int index) const;
    void ClearKey(int index);
    void ClearAllKeys();

    // Shorthand for the action queries every scene makes.
    bool IsAction(const KeyConfig& configuration, Action action, int state) const {
        return IsKey(configuration[static_cast<int>(action)], state);
    }

    // The table lives in CGame; every scene points at it.
    int* keyStates = nullptr;
    bool active = false;
};
