#pragma once

#include <vector>

namespace audiogen {

// A look-ahead limiter: turns the gain down smoothly just before a peak would pass the ceiling,
// so nothing clips and nothing clicks.
class PeakLimiter {
  public:
    static void Apply(std::vector<float>& interleaved, int channels, int sampleRate,
                      double ceiling);
};

}  // namespace audiogen
