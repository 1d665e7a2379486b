// What the headless seam holds for a test: its options, the queued and the
// shown message boxes, the window's close request and the kit's mirror of it,
// and whether a window-mode switch is refused.
#pragma once

#include <deque>
#include <vector>

#include "platform/Headless.h"

namespace platform {

struct HeadlessState {
    bool enabled = false;
    headless::Options options;
    std::deque<MessageBoxAnswer> answers;
    std::vector<headless::ShownMessageBox> shown;
    bool closeRequested = false;
    bool refuseWindowMode = false;
};

}  // namespace platform
