#pragma once

#include <string>
#include <vector>

#include "Score.h"

namespace audiogen {

// Plays a score through FluidSynth with a General MIDI soundfont, offline.
class FluidRenderer {
  public:
    static constexpr int kSampleRate = 44100;

    // Interleaved stereo of exactly the score's length. What still rings after the end is
    // folded onto the start, so the file loops without a seam. False with error set on failure.
    static bool RenderLoop(const Score& score, const std::string& soundFont,
                           std::vector<float>& stereo, std::string& error);
};

}  // namespace audiogen
