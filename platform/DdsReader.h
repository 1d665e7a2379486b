// Reader for DirectDraw Surface files: the top mip level of uncompressed
// 24-bit RGB and 32-bit RGB(A), DXT1, DXT3 and DXT5 pictures.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/PixelImage.h"

namespace platform {

// False for anything malformed or unsupported; never reads outside [data, data + size).
bool DecodeDds(const std::uint8_t* data, std::size_t size, PixelImage& out);
// The size of the picture a file of `size` bytes would decode to, read from the
// front of the file alone; false where decoding would surely fail.
bool MeasureDds(const std::uint8_t* front, std::size_t frontSize, std::uint64_t size,
                PictureSize& picture);

}  // namespace platform
