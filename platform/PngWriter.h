// Minimal PNG encoder for saving rendered frames (8-bit RGB, no interlace).
#pragma once

#include <cstdint>

namespace platform {

// pixels: width * height values 0xRRGGBB, rows top to bottom.
bool WritePng(const char* path, int width, int height, const std::uint32_t* pixels);

}  // namespace platform
