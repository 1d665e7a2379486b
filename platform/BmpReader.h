// Reader for Windows bitmap files, through SDL's BMP loader.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/PixelImage.h"

namespace platform {

// False for anything malformed; never reads outside [data, data + size).
bool DecodeBmp(const std::uint8_t* data, std::size_t size, PixelImage& out);

}  // namespace platform
