/*
 * Turns the picture into filtered RGB scanlines, deflates them in one go and wraps the result in
 * PNG chunks. The whole file is built in memory and `path` is opened only once compression has
 * succeeded, so an earlier failure leaves an existing file untouched.
 */
#include "platform/PngWriter.h"

#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kBitDepth = 8;
constexpr unsigned char kColourTypeRgb = 2;
constexpr unsigned char kFilterNone = 0;

// PNG integers are big-endian, so the highest byte goes first: 640 becomes 00 00 02 80.
void Append32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += char((value >> shift) & 0xFF);
    }
}

// The length counts the data alone, while the checksum also covers the four type letters.
void AppendChunk(std::string& out, const char* type, const std::string& data) {
    Append32(out, std::uint32_t(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    Append32(out, std::uint32_t(
                      crc32(0L, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

}  // namespace

bool WritePng(const char* path, int width, int height, const std::uint32_t* pixels) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    std::vector<unsigned char> raw;
    // A row is one filter byte plus three bytes per pixel: 640x480 needs 480 * 1921 = 922080
    // bytes.
    raw.reserve(std::size_t(height) * (std::size_t(width) * 3 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(kFilterNone);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[std::size_t(y) * width + x];
            raw.push_back((p >> 16) & 0xFF);
            raw.push_back((p >> 8) & 0xFF);
            raw.push_back(p & 0xFF);
        }
    }
    // Goes in as the buffer's capacity and comes back as the size used, hence the resize after
    // compressing.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(),
                  uLong(raw.size()), Z_BEST_SPEED) != Z_OK) {
        return false;
    }
    packed.resize(packedSize);

    std::string header;
    Append32(header, std::uint32_t(width));
    Append32(header, std::uint32_t(height));
    header += char(kBitDepth);
    header += char(kColourTypeRgb);
    header += std::string(3, '\0');  // deflate, adaptive filters, no interlace

    std::string file(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
    AppendChunk(file, "IHDR", header);
    AppendChunk(file, "IDAT", packed);
    AppendChunk(file, "IEND", "");

    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr) {
        return false;
    }
    // A full disk may show only when the buffer is flushed, so the close counts too; it comes
    // first in the return so that it also runs after a short write.
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    return std::fclose(out) == 0 && written;
}

}  // namespace platform
