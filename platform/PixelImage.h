// A decoded picture as the image readers hand it to the texture store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Larger sides are refused before anything is allocated for them.
constexpr int kMaxImageSide = 16384;

// Enough of the front of a picture file for every reader's measuring read.
constexpr std::size_t kPictureFrontBytes = 128;

struct PictureSize {
    int width = 0;
    int height = 0;
};

struct PixelImage {
    int width = 0;
    int height = 0;
    // 0xAARRGGBB, rows top to bottom.
    std::vector<std::uint32_t> pixels;
};

// `pixel` with its alpha scaled by a blend strength as SDL's blitter scales it, so a
// copy faded in advance draws exactly as the picture drawn at that strength.
inline std::uint32_t WithStrength(std::uint32_t pixel, std::uint8_t strength) {
    const std::uint32_t alpha = (pixel >> 24) * strength / 255;
    return alpha << 24 | (pixel & 0xFFFFFF);
}

}  // namespace platform
