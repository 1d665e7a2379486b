// The sprite load both draw benchmarks issue: where each of the sprites of a
// frame goes and how it is turned, so our layer and raw SDL draw the same frame.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace spritebench {

constexpr int kSpritesPerFrame = 10000;
constexpr int kSpriteSize = 16;
constexpr int kBlendParameter = 128;

enum Kind { kAlpha, kRotated, kAdditive };

inline const char* KindName(int kind) {
    return kind == kAlpha ? "alpha" : kind == kRotated ? "rotated alpha" : "additive";
}

inline int X(int i) {
    return (i * 37) % (640 - kSpriteSize);
}
inline int Y(int i) {
    return (i * 91) % (480 - kSpriteSize);
}
// Radians, clockwise.
inline double Angle(int i) {
    return i * 0.01;
}

// The fastest repetition: on a shared machine the least disturbed one.
inline double Fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

}  // namespace spritebench
