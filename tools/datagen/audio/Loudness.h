#pragma once

#include <vector>

namespace audiogen {

struct LoudnessFigures {
    // K-weighted loudness in LUFS: gated over the whole sound, and the loudest window.
    double integrated = 0.0;
    double momentaryMax = 0.0;
    // Largest absolute sample value (1.0 = full scale).
    double peak = 0.0;
};

// Loudness as broadcast meters take it (K-weighting, overlapping blocks, absolute and relative
// gates).
class Loudness {
  public:
    // The meters' momentary window; short effects are better judged over a shorter one.
    static constexpr double kMomentarySeconds = 0.4;

    static LoudnessFigures Measure(const std::vector<float>& interleaved, int channels,
                                   int sampleRate, double windowSeconds = kMomentarySeconds);
};

}  // namespace audiogen
