// Reader for Windows bitmap files, through SDL's BMP loader.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/PixelImage.h"

namespace platform {

// False for anything malformed; never reads outside [data, data + size).
bool DecodeBmp(const std::uint8_t* data, std::size_t size, PixelImage& out);
// The size of the picture a file of `size` bytes would decode to, read from the
// front of the file alone; false where its headers are already wrong.
bool MeasureBmp(const std::uint8_t* front, std::size_t frontSize, std::uint64_t size,
                PictureSize& picture);

}  // namespace platform
