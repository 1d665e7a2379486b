// The timed animations of the dialogue engine as data: how many 0.01 s steps
// each takes, what one step changes and the values its end (or a skip) sets.
#pragma once

#include <optional>

namespace textanimation {

struct PortraitMove {
    int offsetStep;
    int yStep;
    int alphaStep;
    int finalOffset;
    int finalY;
    std::optional<int> finalAlpha;
    std::optional<int> finalState;
};

struct BoxMove {
    int yStep;
    int finalX;
    int finalY;
    bool finalShown;
};

struct Animation {
    int mode;
    int steps;
    // Null where the animation leaves that part alone.
    const PortraitMove* left;
    const PortraitMove* right;
    const BoxMove* box;
};

constexpr float kStepTime = 0.01f;

// The animation of an engine mode; null for a mode that is not one.
const Animation* Find(int mode);

}  // namespace textanimation
