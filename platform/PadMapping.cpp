/*
 * Merges the d-pad and left stick into shared direction bits, then adds the button bits, without
 * keeping state between readings.
 */
#include "platform/PadMapping.h"

#include "platform/KeyCodes.h"

namespace platform {

int ComposePadMask(const PadReading& reading) {
    int mask = 0;
    // The limit itself is still centred: 12000 gives nothing, 12001 gives Down.
    if (reading.dpadDown || reading.stickY > kStickDeadZone) {
        mask |= pad::Down;
    }
    if (reading.dpadLeft || reading.stickX < -kStickDeadZone) {
        mask |= pad::Left;
    }
    if (reading.dpadRight || reading.stickX > kStickDeadZone) {
        mask |= pad::Right;
    }
    if (reading.dpadUp || reading.stickY < -kStickDeadZone) {
        mask |= pad::Up;
    }
    for (int i = 0; i < kPadButtonCount; ++i) {
        if (reading.buttons[i]) {
            // Array slot 0 is button 1.
            mask |= pad::ButtonBit(i + 1);
        }
    }
    return mask;
}

}  // namespace platform
