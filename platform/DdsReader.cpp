/*
 * Turns a DDS file in memory into 32-bit ARGB pixels, or reports its size from the header alone.
 * Both entry points go through ReadHeader, which refuses bad headers, picks a Layout and proves
 * that the file is long enough for the mip levels it declares. The decoders do not check the
 * input's length themselves, so they must run only after it succeeds. DecodeDds sizes the output
 * first, then sends uncompressed rows to DecodeRgb and DXT blocks to DecodeBlocks.
 */
#include "platform/DdsReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace platform {
namespace {

constexpr std::uint32_t kMagic = 0x20534444;  // "DDS "
constexpr std::size_t kMagicSize = 4;
constexpr std::uint32_t kHeaderSize = 124;
constexpr std::uint32_t kPixelFormatSize = 32;
constexpr std::size_t kDataOffset = kMagicSize + kHeaderSize;

// Offsets of the header fields from the start of the file.
constexpr std::size_t kSizeAt = 4;
constexpr std::size_t kFlagsAt = 8;
constexpr std::size_t kHeightAt = 12;
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kPitchAt = 20;
constexpr std::size_t kMipCountAt = 28;
constexpr std::size_t kFormatSizeAt = 76;
constexpr std::size_t kFormatFlagsAt = 80;
constexpr std::size_t kFourCcAt = 84;
constexpr std::size_t kBitCountAt = 88;
constexpr std::size_t kRedMaskAt = 92;
constexpr std::size_t kGreenMaskAt = 96;
constexpr std::size_t kBlueMaskAt = 100;
constexpr std::size_t kAlphaMaskAt = 104;
constexpr std::size_t kCaps2At = 112;

constexpr std::uint32_t kHeaderPitch = 0x8;
constexpr std::uint32_t kFormatAlphaPixels = 0x1;
constexpr std::uint32_t kFormatFourCc = 0x4;
constexpr std::uint32_t kFormatRgb = 0x40;
constexpr std::uint32_t kCaps2CubeMap = 0x200;
constexpr std::uint32_t kCaps2Volume = 0x200000;

// The first letter goes in the lowest byte, matching how Read32 loads the code. The casts through
// uint8_t keep a negative char from spreading its sign over the upper bits.
constexpr std::uint32_t FourCc(char a, char b, char c, char d) {
    return std::uint32_t(std::uint8_t(a)) | std::uint32_t(std::uint8_t(b)) << 8 |
           std::uint32_t(std::uint8_t(c)) << 16 | std::uint32_t(std::uint8_t(d)) << 24;
}

enum class Format { Rgb, Dxt1, Dxt3, Dxt5 };

// Filled by ChooseLayout. For the DXT formats the two numbers stay 0 and are not used.
struct Layout {
    Format format = Format::Rgb;
    // Uncompressed only: bytes of a pixel, and of a top-level row with its padding.
    std::uint32_t pixelBytes = 0;
    std::uint64_t pitch = 0;
};

// Little-endian value of `count` bytes (at most 4).
std::uint32_t ReadLittle(const std::uint8_t* p, std::uint32_t count) {
    // Works from the last byte down, so bytes 11 22 33 (hex) give 0x332211. Nothing past `count`
    // is touched, which matters for a 24-bit pixel at the very end of the file.
    std::uint32_t value = 0;
    for (std::uint32_t i = count; i > 0; --i) {
        value = value << 8 | p[i - 1];
    }
    return value;
}

std::uint32_t Read32(const std::uint8_t* p) {
    return ReadLittle(p, 4);
}

std::uint16_t Read16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

// Each argument must already be 0..255: nothing is masked here, so a larger value would spill into
// the channel above.
std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

// Bytes of one mip level of the given size. The pitch only describes the top
// level; the levels below it, never read, are taken as unpadded.
std::uint64_t LevelBytes(const Layout& layout, std::uint64_t width, std::uint64_t height,
                         bool top) {
    // Blocks at the right and bottom edges are stored whole, so sides round up: 5 by 3 pixels take
    // 2 by 1 blocks, 16 bytes in DXT1.
    const std::uint64_t blocks = ((width + 3) / 4) * ((height + 3) / 4);
    switch (layout.format) {
        case Format::Rgb:
            return (top ? layout.pitch : width * layout.pixelBytes) * height;
        case Format::Dxt1:
            return blocks * 8;
        case Format::Dxt3:
        case Format::Dxt5:
            return blocks * 16;
    }
    return 0;
}

// One channel of a masked pixel, widened or narrowed to 8 bits.
class MaskedChannel {
  public:
    explicit MaskedChannel(std::uint32_t mask) : mask_(mask) {
        if (mask_ == 0) {
            return;
        }
        // Ends because a zero mask has already returned. Mask 0xF800 gives a shift_ of 11 and a
        // max_ of 31.
        while (((mask_ >> shift_) & 1) == 0) {
            ++shift_;
        }
        max_ = mask_ >> shift_;
    }
    bool Present() const { return mask_ != 0; }
    std::uint32_t Extract(std::uint32_t pixel) const {
        if (mask_ == 0) {
            return 0;
        }
        const std::uint64_t value = (pixel & mask_) >> shift_;
        // Adding half of max_ rounds to nearest: 16 under a 5-bit mask gives (4080 + 15) / 31 =
        // 132. The product needs 64 bits, since a wide mask's value times 255 does not fit in 32.
        return std::uint32_t((value * 255 + max_ / 2) / max_);
    }

  private:
    std::uint32_t mask_;
    int shift_ = 0;
    std::uint64_t max_ = 1;
};

bool HasAlpha(const std::uint8_t* header) {
    return (Read32(header + kFormatFlagsAt) & kFormatAlphaPixels) != 0;
}

// The layout the game's pictures are written in: 0xAARRGGBB words, or the same with no
// alpha, which on a little-endian machine are already the decoded pixels.
bool IsPlainArgb(const std::uint8_t* header, const Layout& layout) {
    return std::endian::native == std::endian::little && layout.pixelBytes == 4 &&
           Read32(header + kRedMaskAt) == 0x00FF0000 &&
           Read32(header + kGreenMaskAt) == 0x0000FF00 &&
           Read32(header + kBlueMaskAt) == 0x000000FF &&
           (!HasAlpha(header) || Read32(header + kAlphaMaskAt) == 0xFF000000);
}

// Rows copied whole, far quicker than taking every pixel apart by its masks.
void CopyArgbRows(const std::uint8_t* data, const std::uint8_t* header, const Layout& layout,
                  PixelImage& out) {
    // Only the visible pixels are copied; stepping the source by the pitch skips any padding.
    const std::size_t rowBytes = std::size_t(out.width) * 4;
    for (int y = 0; y < out.height; ++y) {
        std::memcpy(&out.pixels[std::size_t(y) * out.width], data + std::size_t(y) * layout.pitch,
                    rowBytes);
    }
    // Without the alpha flag the top byte carries no meaning, so every pixel is forced opaque.
    if (!HasAlpha(header)) {
        for (std::uint32_t& pixel : out.pixels) {
            pixel |= 0xFF000000;
        }
    }
}

void DecodeRgb(const std::uint8_t* data, const std::uint8_t* header, const Layout& layout,
               PixelImage& out) {
    if (IsPlainArgb(header, layout)) {
        CopyArgbRows(data, header, layout, out);
        return;
    }
    const MaskedChannel red(Read32(header + kRedMaskAt));
    const MaskedChannel green(Read32(header + kGreenMaskAt));
    const MaskedChannel blue(Read32(header + kBlueMaskAt));
    // A mask of 0 makes Present() false, and the pixels then come out opaque. That also covers a
    // header with the alpha flag set but an empty mask.
    const MaskedChannel alpha(HasAlpha(header) ? Read32(header + kAlphaMaskAt) : 0);
    for (int y = 0; y < out.height; ++y) {
        const std::uint8_t* row = data + std::size_t(y) * layout.pitch;
        for (int x = 0; x < out.width; ++x) {
            const std::uint32_t p =
                ReadLittle(row + std::size_t(x) * layout.pixelBytes, layout.pixelBytes);
            const std::uint32_t a = alpha.Present() ? alpha.Extract(p) : 255;
            out.pixels[std::size_t(y) * out.width + x] =
                Argb(a, red.Extract(p), green.Extract(p), blue.Extract(p));
        }
    }
}

std::uint32_t Expand565(std::uint16_t c) {
    const std::uint32_t r = (c >> 11) & 31;
    const std::uint32_t g = (c >> 5) & 63;
    const std::uint32_t b = c & 31;
    // The top bits are repeated in the low ones so that full scale reaches 255: red 31 gives 248 |
    // 7, green 63 gives 252 | 3.
    return Argb(255, (r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
}

// Weighted mean of each colour channel, rounded down, with alpha fixed at 255. Channel values 255
// and 0 with weights 2 and 1 give 170.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int weightA, int weightB) {
    std::uint32_t result = 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t ca = (a >> shift) & 0xFF;
        const std::uint32_t cb = (b >> shift) & 0xFF;
        result |= ((ca * weightA + cb * weightB) / (weightA + weightB)) << shift;
    }
    return result;
}

// The 16 colours of a colour block; DXT1 blocks with c0 <= c1 carry a transparent entry.
std::array<std::uint32_t, 16> DecodeColourBlock(const std::uint8_t* block, bool allowPunchThrough) {
    const std::uint16_t c0 = Read16(block);
    const std::uint16_t c1 = Read16(block + 2);
    std::array<std::uint32_t, 4> palette{Expand565(c0), Expand565(c1), 0, 0};
    // The raw 565 values are compared, not the expanded colours. DXT3 and DXT5 blocks have alpha
    // of their own, so DecodeBlocks passes false for them and the order of their endpoints changes
    // nothing here.
    if (c0 > c1 || !allowPunchThrough) {
        palette[2] = Mix(palette[0], palette[1], 2, 1);
        palette[3] = Mix(palette[0], palette[1], 1, 2);
    } else {
        palette[2] = Mix(palette[0], palette[1], 1, 1);
        palette[3] = 0;
    }
    const std::uint32_t indices = Read32(block + 4);
    std::array<std::uint32_t, 16> colours{};
    for (int i = 0; i < 16; ++i) {
        // Two bits per pixel, lowest first, row by row: pixel 5, second in the second row, uses
        // bits 10 and 11.
        colours[i] = palette[(indices >> (2 * i)) & 3];
    }
    return colours;
}

std::array<std::uint8_t, 16> DecodeExplicitAlpha(const std::uint8_t* block) {
    std::array<std::uint8_t, 16> alphas{};
    for (int i = 0; i < 16; ++i) {
        // Two pixels share a byte, the even one in the low nibble. Byte 0x3C gives 12 * 17 = 204
        // and then 3 * 17 = 51; the factor 17 maps 15 to exactly 255.
        const int nibble = (block[i / 2] >> ((i % 2) * 4)) & 0xF;
        alphas[i] = std::uint8_t(nibble * 17);
    }
    return alphas;
}

std::array<std::uint8_t, 16> DecodeInterpolatedAlpha(const std::uint8_t* block) {
    const int a0 = block[0];
    const int a1 = block[1];
    std::array<int, 8> palette{a0, a1, 0, 0, 0, 0, 0, 0};
    // The order of the endpoints picks the palette. 210 and 0 give six steps between them, 180
    // down to 30; 0 and 100 give four, 20 to 80, followed by the fixed 0 and 255.
    if (a0 > a1) {
        for (int i = 1; i <= 6; ++i) {
            palette[i + 1] = ((7 - i) * a0 + i * a1) / 7;
        }
    } else {
        for (int i = 1; i <= 4; ++i) {
            palette[i + 1] = ((5 - i) * a0 + i * a1) / 5;
        }
        palette[6] = 0;
        palette[7] = 255;
    }
    // The 48 index bits are gathered into one number because a 3-bit index can straddle two bytes:
    // pixel 2 uses bits 6 to 8.
    std::uint64_t bits = 0;
    for (int i = 0; i < 6; ++i) {
        bits |= std::uint64_t(block[2 + i]) << (8 * i);
    }
    std::array<std::uint8_t, 16> alphas{};
    for (int i = 0; i < 16; ++i) {
        alphas[i] = std::uint8_t(palette[(bits >> (3 * i)) & 7]);
    }
    return alphas;
}

void DecodeBlocks(const std::uint8_t* data, Format format, PixelImage& out) {
    const int blockBytes = format == Format::Dxt1 ? 8 : 16;
    const int blocksWide = (out.width + 3) / 4;
    const int blocksHigh = (out.height + 3) / 4;
    for (int by = 0; by < blocksHigh; ++by) {
        for (int bx = 0; bx < blocksWide; ++bx) {
            const std::uint8_t* block =
                data + (std::size_t(by) * blocksWide + bx) * std::size_t(blockBytes);
            std::array<std::uint32_t, 16> colours{};
            if (format == Format::Dxt1) {
                colours = DecodeColourBlock(block, true);
            } else {
                // Alpha fills the first 8 bytes of a 16-byte block and colours the last 8. The
                // opaque alpha from the palette is replaced below.
                colours = DecodeColourBlock(block + 8, false);
                const std::array<std::uint8_t, 16> alphas = format == Format::Dxt3
                                                                ? DecodeExplicitAlpha(block)
                                                                : DecodeInterpolatedAlpha(block);
                for (int i = 0; i < 16; ++i) {
                    colours[i] = (colours[i] & 0x00FFFFFF) | std::uint32_t(alphas[i]) << 24;
                }
            }
            for (int i = 0; i < 16; ++i) {
                const int x = bx * 4 + i % 4;
                const int y = by * 4 + i / 4;
                // Edge blocks can reach outside the picture. At width 5 the second block also
                // covers columns 5 to 7, which would otherwise land in the next row or past the
                // end of the pixels.
                if (x < out.width && y < out.height) {
                    out.pixels[std::size_t(y) * out.width + x] = colours[i];
                }
            }
        }
    }
}

// 24-bit pictures (as written for pictures without alpha) and 32-bit ones,
// with their channels wherever the masks put them inside the pixel.
bool ChooseUncompressed(const std::uint8_t* header, std::uint32_t width, Layout& layout) {
    const std::uint32_t bits = Read32(header + kBitCountAt);
    if ((Read32(header + kFormatFlagsAt) & kFormatRgb) == 0 || (bits != 24 && bits != 32)) {
        return false;
    }
    layout.format = Format::Rgb;
    layout.pixelBytes = bits / 8;
    // Built in 64 bits because shifting a 32-bit 1 by 32 is undefined. At 24 bits it is 0xFFFFFF,
    // so a mask reaching into a fourth byte, which is never loaded, is refused.
    const std::uint64_t pixelMask = (std::uint64_t(1) << bits) - 1;
    for (std::size_t at : {kRedMaskAt, kGreenMaskAt, kBlueMaskAt, kAlphaMaskAt}) {
        const bool used = at != kAlphaMaskAt || HasAlpha(header);
        if (used && (Read32(header + at) & ~pixelMask) != 0) {
            return false;
        }
    }
    // Some writers pad each row; the pitch, when given, says by how much.
    layout.pitch = std::uint64_t(width) * layout.pixelBytes;
    if (Read32(header + kFlagsAt) & kHeaderPitch) {
        const std::uint64_t pitch = Read32(header + kPitchAt);
        // A pitch shorter than the packed row would make rows overlap. Five 24-bit pixels take 15
        // bytes, so 16 is accepted and 14 is not.
        if (pitch < layout.pitch) {
            return false;
        }
        layout.pitch = pitch;
    }
    return true;
}

bool ChooseLayout(const std::uint8_t* header, std::uint32_t width, Layout& layout) {
    // The four-character code wins: once its flag is set, the RGB flag and masks are not looked
    // at, and an unknown code fails.
    if ((Read32(header + kFormatFlagsAt) & kFormatFourCc) == 0) {
        return ChooseUncompressed(header, width, layout);
    }
    const std::uint32_t fourCc = Read32(header + kFourCcAt);
    if (fourCc == FourCc('D', 'X', 'T', '1')) {
        layout.format = Format::Dxt1;
    } else if (fourCc == FourCc('D', 'X', 'T', '3')) {
        layout.format = Format::Dxt3;
    } else if (fourCc == FourCc('D', 'X', 'T', '5')) {
        layout.format = Format::Dxt5;
    } else {
        return false;
    }
    return true;
}

// The picture's size and layout when the header describes one the file is long enough for.
bool ReadHeader(const std::uint8_t* data, std::uint64_t size, std::uint32_t& width,
                std::uint32_t& height, Layout& layout) {
    // The length test must come first, since the reads after it rely on a full header being there.
    if (size < kDataOffset || Read32(data) != kMagic || Read32(data + kSizeAt) != kHeaderSize ||
        Read32(data + kFormatSizeAt) != kPixelFormatSize) {
        return false;
    }
    if (Read32(data + kCaps2At) & (kCaps2CubeMap | kCaps2Volume)) {
        return false;
    }
    width = Read32(data + kWidthAt);
    height = Read32(data + kHeightAt);
    if (width == 0 || height == 0 || width > std::uint32_t(kMaxImageSide) ||
        height > std::uint32_t(kMaxImageSide)) {
        return false;
    }
    if (!ChooseLayout(data, width, layout)) {
        return false;
    }
    // Every declared mip level must be present, even though only the first is used.
    const std::uint32_t mipCount = std::max<std::uint32_t>(1, Read32(data + kMipCountAt));
    std::uint32_t levelsPossible = 1;
    // Counts the levels down to 1 by 1: 256 by 64 allows 9, as 256 >> 9 is the first shift to give
    // 0. Capping mipCount by this also bounds the shifts in the loop below.
    while ((std::max(width, height) >> levelsPossible) != 0) {
        ++levelsPossible;
    }
    if (mipCount > levelsPossible) {
        return false;
    }
    std::uint64_t needed = 0;
    // Sides halve but stop at 1. An 8 by 2 DXT1 picture with four levels needs 16 + 8 + 8 + 8 = 40
    // bytes.
    for (std::uint32_t level = 0; level < mipCount; ++level) {
        needed += LevelBytes(layout, std::max<std::uint64_t>(1, width >> level),
                             std::max<std::uint64_t>(1, height >> level), level == 0);
    }
    // The subtraction cannot wrap, because a file shorter than kDataOffset was turned away at the
    // top.
    return needed <= size - kDataOffset;
}

}  // namespace

bool MeasureDds(const std::uint8_t* front, std::size_t frontSize, std::uint64_t size,
                PictureSize& picture) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Layout layout;
    // ReadHeader judges `size`, the length of the whole file, so the bytes actually in hand are
    // checked here first. It reads header fields only, so the pixels need not be loaded.
    if (frontSize < kDataOffset || !ReadHeader(front, size, width, height, layout)) {
        return false;
    }
    picture = {int(width), int(height)};
    return true;
}

bool DecodeDds(const std::uint8_t* data, std::size_t size, PixelImage& out) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Layout layout;
    if (!ReadHeader(data, size, width, height, layout)) {
        return false;
    }
    out.width = int(width);
    out.height = int(height);
    // The decoders write by index and need the full size beforehand. A refused header leaves `out`
    // untouched.
    out.pixels.assign(std::size_t(width) * height, 0);
    const std::uint8_t* pixels = data + kDataOffset;
    if (layout.format == Format::Rgb) {
        DecodeRgb(pixels, data, layout, out);
    } else {
        DecodeBlocks(pixels, layout.format, out);
    }
    return true;
}

}  // namespace platform
