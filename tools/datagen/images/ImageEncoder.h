// Turns a finished canvas into the bytes of a DDS or BMP file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/datagen/images/Canvas.h"

namespace imagegen {

enum class FileFormat {
    // Uncompressed 32-bit BGRA DDS with straight alpha.
    Dds,
    // 24-bit BMP of a picture that covers its whole area.
    BmpOpaque,
    // 24-bit BMP whose transparent parts are the colour key (0, 255, 0).
    BmpKeyed,
    // 24-bit BMP drawn additively: transparency becomes black.
    BmpAdditive,
};

std::vector<std::uint8_t> EncodeImage(const Canvas& canvas, FileFormat format);
// What the game sees of the canvas once stored: BMP pictures lose their
// alpha (the colour key becomes transparent again for showing).
Canvas StoredLook(const Canvas& canvas, FileFormat format);
bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace imagegen
