// Reader for DirectDraw Surface files: the top mip level of uncompressed
// 24-bit RGB and 32-bit RGB(A), DXT1, DXT3 and DXT5 pictures.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/PixelImage.h"

namespace platform {

// False for anything malformed or unsupported; never reads outside [data, data + size).
bool DecodeDds(const std::uint8_t* data, std::size_t size, PixelImage& out);

}  // namespace platform
