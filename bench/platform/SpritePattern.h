// The sprite load of the draw benchmarks: where each of the sprites of a frame
// goes and how it is turned, so our layer and raw SDL draw the same frame.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace spritebench {

constexpr int kSpritesPerFrame = 10000;
constexpr int kSpriteSize = 16;
constexpr int kBlendParameter = 128;
constexpr std::uint32_t kSpriteFill = 0xC04020;
constexpr std::uint32_t kSpriteFrame = 0xFFE0A0;

// kTriangles is raw SDL only: the rotated load drawn as textured triangles.
enum Kind { kAlpha, kRotated, kAdditive, kTriangles };

inline const char* KindName(int kind) {
    switch (kind) {
        case kAlpha:
            return "alpha";
        case kRotated:
            return "rotated alpha";
        case kAdditive:
            return "additive";
        default:
            return "rotated alpha as triangles";
    }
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
inline std::uint32_t Pixel(int x, int y) {
    const bool edge = x == 0 || y == 0 || x == kSpriteSize - 1 || y == kSpriteSize - 1;
    return edge ? kSpriteFrame : kSpriteFill;
}

// The fastest repetition: on a shared machine the least disturbed one.
inline double Fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

}  // namespace spritebench
