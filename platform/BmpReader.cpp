#include "platform/BmpReader.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace platform {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kPixelOffsetAt = 10;
constexpr std::size_t kInfoSizeAt = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::size_t kSmallestInfoHeader = 12;
// Fields of a full info header.
constexpr std::size_t kInfoHeightAt = 22;
constexpr std::size_t kInfoBitsAt = 28;
constexpr std::size_t kInfoCompressionAt = 30;
// The file header and the part of an info header that is read.
constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;
// Run-length codes repeat at most 255 pixels per two bytes.
constexpr std::uint64_t kRlePixelsPerByte = 128;

std::int32_t Read32(const std::uint8_t* p) {
    return std::int32_t(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                        std::uint32_t(p[3]) << 24);
}

std::int32_t Read16(const std::uint8_t* p) {
    return std::int32_t(p[0] | p[1] << 8);
}

// SDL allocates the whole surface before it reads a row, so a header is
// turned away when the file cannot hold the pixels it announces; otherwise a
// tiny file could ask for a gigabyte. `data` holds the first kHeadersSize bytes
// of a file of `size` bytes, or all of a shorter one.
bool SizesAreSane(const std::uint8_t* data, std::uint64_t size, PictureSize& picture) {
    if (size < kFileHeaderSize + kSmallestInfoHeader || data[0] != 'B' || data[1] != 'M') {
        return false;
    }
    const std::uint32_t infoSize = std::uint32_t(Read32(data + kInfoSizeAt));
    const bool core = infoSize == kCoreHeaderSize;
    if ((!core && infoSize < kInfoHeaderSize) || infoSize > size - kFileHeaderSize) {
        return false;
    }
    const std::int64_t width = core ? Read16(data + 18) : Read32(data + 18);
    const std::int64_t height = std::llabs(core ? Read16(data + 20) : Read32(data + kInfoHeightAt));
    const std::int64_t bitsPerPixel = core ? Read16(data + 24) : Read16(data + kInfoBitsAt);
    const std::uint32_t compression =
        core ? kUncompressed : std::uint32_t(Read32(data + kInfoCompressionAt));
    const std::uint64_t pixelOffset = std::uint32_t(Read32(data + kPixelOffsetAt));
    if (width <= 0 || width > kMaxImageSide || height == 0 || height > kMaxImageSide ||
        bitsPerPixel <= 0 || bitsPerPixel > 32 || pixelOffset > size) {
        return false;
    }
    picture = {int(width), int(height)};
    const std::uint64_t available = size - pixelOffset;
    if (compression == kUncompressed || compression == kBitFields) {
        const std::uint64_t rowBytes = (std::uint64_t(width) * bitsPerPixel + 31) / 32 * 4;
        return rowBytes * std::uint64_t(height) <= available;
    }
    if (compression == kRle8 || compression == kRle4) {
        return std::uint64_t(width) * std::uint64_t(height) <= available * kRlePixelsPerByte;
    }
    return false;
}

// Uncompressed 24-bit rows with a full info header, the layout every picture of
// the game is written in, decoded here without SDL's two surfaces between.
bool IsPlain24(const std::uint8_t* data) {
    return std::uint32_t(Read32(data + kInfoSizeAt)) >= kInfoHeaderSize &&
           Read16(data + kInfoBitsAt) == 24 &&
           std::uint32_t(Read32(data + kInfoCompressionAt)) == kUncompressed;
}

void DecodePlain24(const std::uint8_t* data, const PictureSize& picture, PixelImage& out) {
    const bool bottomUp = Read32(data + kInfoHeightAt) > 0;
    const std::uint8_t* pixels = data + std::uint32_t(Read32(data + kPixelOffsetAt));
    const std::size_t rowBytes = (std::size_t(picture.width) * 24 + 31) / 32 * 4;
    out.width = picture.width;
    out.height = picture.height;
    out.pixels.resize(std::size_t(out.width) * out.height);
    std::uint32_t* target = out.pixels.data();
    for (int y = 0; y < out.height; ++y) {
        const std::uint8_t* bgr =
            pixels + std::size_t(bottomUp ? out.height - 1 - y : y) * rowBytes;
        for (int x = 0; x < out.width; ++x, bgr += 3) {
            *target++ =
                0xFF000000 | std::uint32_t(bgr[2]) << 16 | std::uint32_t(bgr[1]) << 8 | bgr[0];
        }
    }
}

}  // namespace

bool MeasureBmp(const std::uint8_t* front, std::size_t frontSize, std::uint64_t size,
                PictureSize& picture) {
    return frontSize >= std::min<std::uint64_t>(size, kHeadersSize) &&
           size <= std::uint64_t(INT_MAX) && SizesAreSane(front, size, picture);
}

bool DecodeBmp(const std::uint8_t* data, std::size_t size, PixelImage& out) {
    PictureSize picture;
    if (size > std::size_t(INT_MAX) || !SizesAreSane(data, size, picture)) {
        return false;
    }
    if (IsPlain24(data)) {
        DecodePlain24(data, picture, out);
        return true;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data, int(size));
    if (stream == nullptr) {
        return false;
    }
    SDL_Surface* loaded = SDL_LoadBMP_RW(stream, 1);
    if (loaded == nullptr) {
        return false;
    }
    // Converted straight into the output, without a third copy of the picture between.
    out.width = loaded->w;
    out.height = loaded->h;
    out.pixels.resize(std::size_t(out.width) * out.height);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(
        out.pixels.data(), out.width, out.height, 32, out.width * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool converted = target != nullptr &&
                           SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE) == 0 &&
                           SDL_BlitSurface(loaded, nullptr, target, nullptr) == 0;
    SDL_FreeSurface(target);
    SDL_FreeSurface(loaded);
    if (!converted) {
        out = PixelImage();
    }
    return converted;
}

}  // namespace platform
