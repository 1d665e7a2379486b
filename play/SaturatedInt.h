// Score arithmetic is done in 64 bits and brought back to an int at its
// limits, so that a very long or rich game never wraps round to negative.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline int SaturatedInt(std::int64_t n) {
    return static_cast<int>(std::clamp<std::int64_t>(n, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}
