/*
 * Builds a whole PNG in memory and writes it out in one go. Write assembles the header fields and
 * the zlib-packed rows, and Chunk wraps each part with its length and checksum.
 */
#include "PngWriter.h"

#include <zlib.h>

#include <fstream>

namespace audiogen {

namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColourRgb = 2;

// Appends the most significant byte first, as PNG requires on every platform: 640 becomes 00 00 02
// 80.
void Put32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xff);
    }
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    // The length counts the data alone, while the checksum below also covers the four type
    // letters.
    Put32(out, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    Put32(out, static_cast<uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

}  // namespace

bool PngWriter::Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgb) {
    // rgb must hold at least width * height * 3 bytes, because the row copy below does not check
    // its size.
    std::string header;
    Put32(header, width);
    Put32(header, height);
    header += static_cast<char>(kBitDepth);
    header += static_cast<char>(kColourRgb);
    header += std::string(3, '\0');
    // Every row starts with filter type 0 (none).
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(rgb.data()) + static_cast<size_t>(y) * width * 3,
                   static_cast<size_t>(width) * 3);
    }
    uLongf packedSize = compressBound(raw.size());
    std::string packed(packedSize, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                 reinterpret_cast<const Bytef*>(raw.data()), raw.size()) != Z_OK) {
        return false;
    }
    // compressBound gave only an upper limit, so the unused tail is cut before it can enter the
    // IDAT chunk.
    packed.resize(packedSize);
    std::string out(reinterpret_cast<const char*>(kSignature), sizeof(kSignature));
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", "");
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace audiogen
