#pragma once

#include <vector>

#include "SfxLayer.h"

namespace audiogen {

// A sound effect: the layers sounding together, an optional echo, and how far below the
// common loudness it is meant to sit.
struct SfxRecipe {
    const char* file;
    float trimDb;
    float echoSeconds;
    float echoFeedback;
    std::vector<SfxLayer> layers;
};

// The game's sound effects (folder WAVDATA/), synthesised.
class SoundEffects {
  public:
    static const std::vector<SfxRecipe>& Table();
    // Mono samples, not yet normalised.
    static std::vector<float> Render(const SfxRecipe& recipe, int sampleRate);
};

}  // namespace audiogen
