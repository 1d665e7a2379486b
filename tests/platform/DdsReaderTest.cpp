// The DDS reader on every supported format and on damaged files.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>

#include "platform/DdsReader.h"
#include "platform/FileBuilders.h"

namespace {

using platform::DecodeDds;
using platform::PixelImage;

bool Decode(const std::string& file, PixelImage& image) {
    return DecodeDds(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), image);
}

// The array of five chars takes a four-letter literal with its closing zero, so a code of another
// length does not compile.
DdsLayout Compressed(const char (&name)[5], std::uint32_t width = 4, std::uint32_t height = 4) {
    DdsLayout layout;
    layout.width = width;
    layout.height = height;
    layout.formatFlags = kDdsFourCc;
    layout.fourCc = FourCc(name);
    return layout;
}

// Masks are in the order red, green, blue, alpha. The alpha flag is separate from the alpha mask,
// so a test can give a mask without declaring that it is used.
DdsLayout Uncompressed(std::array<std::uint32_t, 4> masks, bool alpha, std::uint32_t bits = 32) {
    DdsLayout layout;
    layout.width = 2;
    layout.height = 1;
    layout.formatFlags = kDdsRgb | (alpha ? kDdsAlphaPixels : 0);
    layout.bitCount = bits;
    for (int i = 0; i < 4; ++i) {
        layout.masks[i] = masks[i];
    }
    return layout;
}

// Colour block: two RGB565 end points, then index i % 4 for pixel i.
std::string ColourBlock(std::uint16_t c0, std::uint16_t c1) {
    std::string block;
    AppendLittle(block, c0, 2);
    AppendLittle(block, c1, 2);
    // 0xE4 is 11 10 01 00 in binary. Indices are read from the low bits up, so the four pixels of
    // a row get 0, 1, 2 and 3, and each of the four equal bytes is one row.
    AppendLittle(block, 0xE4E4E4E4, 4);
    return block;
}

// Red fills the top five bits and blue the lowest five, so red is the larger number. DXT1 chooses
// its colour mode by comparing the end points as numbers, so their order matters below.
constexpr std::uint16_t kRed565 = 0xF800;
constexpr std::uint16_t kBlue565 = 0x001F;

// Writes the low bytes of each value, lowest first: 0x112233 at three bytes becomes 33 22 11.
std::string Pixels(std::initializer_list<std::uint32_t> values, int bytesEach = 4) {
    std::string bytes;
    for (std::uint32_t v : values) {
        AppendLittle(bytes, v, bytesEach);
    }
    return bytes;
}

// Named after the byte order in memory. The mask 0xFF picks the first byte, so here blue comes
// first and red third.
constexpr std::array<std::uint32_t, 4> kBgrMasks = {0xFF0000, 0xFF00, 0xFF, 0};
constexpr std::array<std::uint32_t, 4> kRgbMasks = {0xFF, 0xFF00, 0xFF0000, 0};

}  // namespace

TEST(DdsReader, UncompressedFollowsTheChannelMasks) {
    struct Case {
        const char* name;
        DdsLayout layout;
        std::uint32_t raw;
        std::uint32_t expected;
    };
    // The raw values differ but name the same colour. In the second case the red mask 0xFF takes
    // 0x11 out of 0x80332211, which must end up in the red place of 0xAARRGGBB.
    const Case cases[] = {
        {"A8R8G8B8", Uncompressed({0xFF0000, 0xFF00, 0xFF, 0xFF000000}, true), 0x80112233,
         0x80112233},
        {"A8B8G8R8", Uncompressed({0xFF, 0xFF00, 0xFF0000, 0xFF000000}, true), 0x80332211,
         0x80112233},
        // Without the alpha flag the fourth byte is padding.
        {"X8R8G8B8", Uncompressed({0xFF0000, 0xFF00, 0xFF, 0xFF000000}, false), 0x00112233,
         0xFF112233},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelImage image;
        // The layout is two pixels wide, so a second pixel is needed to make the data long enough;
        // only the first is compared.
        ASSERT_TRUE(Decode(DdsFile(c.layout, Pixels({c.raw, 0xFF000000})), image));
        EXPECT_EQ(image.width, 2);
        EXPECT_EQ(image.height, 1);
        EXPECT_EQ(image.pixels[0], c.expected);
    }
}

TEST(DdsReader, TwentyFourBitPixelsAreOpaqueInEitherByteOrder) {
    struct Case {
        const char* name;
        std::array<std::uint32_t, 4> masks;
        std::uint32_t raw;
    };
    const Case cases[] = {
        // Blue first in memory, as ImageMagick writes a picture without alpha.
        {"R8G8B8", kBgrMasks, 0x112233},
        {"B8G8R8", kRgbMasks, 0x332211},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelImage image;
        ASSERT_TRUE(
            Decode(DdsFile(Uncompressed(c.masks, false, 24), Pixels({c.raw, 0}, 3)), image));
        EXPECT_EQ(image.width, 2);
        EXPECT_EQ(image.pixels[0], 0xFF112233u);
        // A pixel of three zero bytes is opaque black, not transparent.
        EXPECT_EQ(image.pixels[1], 0xFF000000u);
    }
}

TEST(DdsReader, UncompressedRowsFollowThePitch) {
    for (std::uint32_t bits : {24u, 32u}) {
        SCOPED_TRACE(bits);
        const int bytesEach = int(bits / 8);
        DdsLayout layout = Uncompressed(kBgrMasks, false, bits);
        layout.width = 3;
        layout.height = 2;
        // Rows padded to a multiple of 8 bytes, the padding left as rubbish.
        layout.pitch = (3 * bytesEach + 7) / 8 * 8;
        // A 24-bit row has 9 bytes and a pitch of 16, leaving 7 of padding; a 32-bit row has 12
        // bytes, leaving 4.
        const std::string padding(layout.pitch - 3 * bytesEach, '\xEE');
        const std::string payload = Pixels({0x010101, 0x020202, 0x030303}, bytesEach) + padding +
                                    Pixels({0x040404, 0x050505, 0x060606}, bytesEach) + padding;
        PixelImage image;
        ASSERT_TRUE(Decode(DdsFile(layout, payload), image));
        EXPECT_EQ(image.pixels[2], 0xFF030303u);
        // The decoded rows are packed, so index 3 is the first pixel of the second row. A reader
        // that ignored the pitch would take it from the 0xEE padding.
        EXPECT_EQ(image.pixels[3], 0xFF040404u);
        EXPECT_EQ(image.pixels[5], 0xFF060606u);
        // A file that stops before the last row's padding is short of its declared size.
        EXPECT_FALSE(Decode(DdsFile(layout, payload.substr(0, payload.size() - 1)), image));
    }
}

// The fuzz corpus starts from this file; it must stay a picture the reader takes.
TEST(DdsReader, ThePaddedTwentyFourBitFixtureDecodes) {
    std::ifstream in(std::string(ZENTARI_TEST_FIXTURES) + "/images/rgb24-padded.dds",
                     std::ios::binary);
    const std::string file(std::istreambuf_iterator<char>(in), {});
    PixelImage image;
    ASSERT_TRUE(Decode(file, image));
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    // The first pixel of the top row and the last of the bottom row, so both the start and the
    // step over the padding are checked.
    EXPECT_EQ(image.pixels[0], 0xFFC04010u);
    EXPECT_EQ(image.pixels[5], 0xFF606030u);
}

TEST(DdsReader, Dxt1HasFourColoursOrThreeAndTransparency) {
    PixelImage image;
    // The first end point is the larger, which selects four colours. Index 2 is two thirds red and
    // one third blue, 170 and 85, or 0xAA and 0x55; index 3 is the reverse.
    ASSERT_TRUE(Decode(DdsFile(Compressed("DXT1"), ColourBlock(kRed565, kBlue565)), image));
    EXPECT_EQ(image.pixels[0], 0xFFFF0000u);
    EXPECT_EQ(image.pixels[1], 0xFF0000FFu);
    EXPECT_EQ(image.pixels[2], 0xFFAA0055u);
    EXPECT_EQ(image.pixels[3], 0xFF5500AAu);

    // End points in the other order switch to three colours plus transparent black.
    ASSERT_TRUE(Decode(DdsFile(Compressed("DXT1"), ColourBlock(kBlue565, kRed565)), image));
    EXPECT_EQ(image.pixels[0], 0xFF0000FFu);
    EXPECT_EQ(image.pixels[1], 0xFFFF0000u);
    // Index 2 is now the plain average of the end points, 255 / 2 = 127 = 0x7F, and index 3 has no
    // alpha at all.
    EXPECT_EQ(image.pixels[2], 0xFF7F007Fu);
    EXPECT_EQ(image.pixels[3], 0x00000000u);
}

TEST(DdsReader, Dxt3CarriesFourBitAlphaAndAlwaysFourColours) {
    std::string block;
    // Pixel i gets alpha nibble i.
    for (int i = 0; i < 16; i += 2) {
        // The low half of a byte belongs to the earlier pixel: i = 2 gives 0x32, alpha 2 for pixel
        // 2 and 3 for pixel 3.
        block += char(i | (i + 1) << 4);
    }
    // This order of end points would mean three colours in DXT1, so it shows that DXT3 pays no
    // attention to it.
    block += ColourBlock(kBlue565, kRed565);
    PixelImage image;
    ASSERT_TRUE(Decode(DdsFile(Compressed("DXT3"), block), image));
    for (int i = 0; i < 16; ++i) {
        // Multiplying by 17 repeats the four bits, so 5 becomes 0x55 and 15 becomes the full 255.
        EXPECT_EQ(image.pixels[i] >> 24, std::uint32_t(i * 17)) << "pixel " << i;
    }
    // No transparent entry here: index 3 is the colour two thirds towards red.
    EXPECT_EQ(image.pixels[3] & 0xFFFFFF, 0xAA0055u);
}

TEST(DdsReader, Dxt5InterpolatesAlphaInBothModes) {
    struct Case {
        std::uint8_t a0, a1;
        std::array<std::uint8_t, 8> palette;
    };
    // With a0 above a1 there are six steps between them, in sevenths and rounded down: 6 * 255 / 7
    // = 218. Otherwise there are four steps in fifths, 255 / 5 = 51, and the last two indices
    // stand for 0 and 255.
    const Case cases[] = {
        {255, 0, {255, 0, 218, 182, 145, 109, 72, 36}},
        {0, 255, {0, 255, 51, 102, 153, 204, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.a0));
        std::string block;
        block += char(c.a0);
        block += char(c.a1);
        // Pixel i takes alpha index i % 8.
        std::uint64_t bits = 0;
        for (int i = 0; i < 16; ++i) {
            // Three bits a pixel make 48 bits, the six bytes appended below. Pixel 9 has index 1
            // at bit 27, so some indices cross a byte boundary.
            bits |= std::uint64_t(i % 8) << (3 * i);
        }
        AppendLittle(block, bits, 6);
        block += ColourBlock(kRed565, kBlue565);
        PixelImage image;
        ASSERT_TRUE(Decode(DdsFile(Compressed("DXT5"), block), image));
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(image.pixels[i] >> 24, c.palette[i % 8]) << "pixel " << i;
        }
    }
}

TEST(DdsReader, SizesThatAreNotBlockMultiplesAndFullMipChainsDecode) {
    PixelImage image;
    // 5x3 needs two blocks across and one down.
    const std::string twoBlocks = ColourBlock(kRed565, kBlue565) + ColourBlock(kBlue565, kBlue565);
    ASSERT_TRUE(Decode(DdsFile(Compressed("DXT1", 5, 3), twoBlocks), image));
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(image.height, 3);
    // Column 4 is the first column of the second block, which is blue throughout its end points. A
    // reader that stayed in the first block would not get there.
    EXPECT_EQ(image.pixels[4], 0xFF0000FFu);

    // 8x8 with all four levels: 4 + 1 + 1 + 1 blocks.
    DdsLayout chain = Compressed("DXT1", 8, 8);
    // The levels measure 8, 4, 2 and 1. The ones smaller than a block still take a whole block
    // each.
    chain.mipCount = 4;
    std::string payload;
    for (int i = 0; i < 7; ++i) {
        payload += ColourBlock(kRed565, kBlue565);
    }
    EXPECT_TRUE(Decode(DdsFile(chain, payload), image));
}

TEST(DdsReader, DamagedOrUnsupportedFilesFail) {
    const std::string block = ColourBlock(kRed565, kBlue565);
    struct Case {
        const char* name;
        std::string file;
    };
    DdsLayout tooManyMips = Compressed("DXT1", 8, 8);
    // Four levels need seven blocks, and the case below supplies only four.
    tooManyMips.mipCount = 4;
    DdsLayout impossibleMips = Compressed("DXT1");
    // A 4x4 picture has just three levels: 4, 2 and 1. The 400 bytes given below would hold 40
    // blocks of 8, so the count itself has to be refused, not the lack of data.
    impossibleMips.mipCount = 40;
    // Rounding this width up to whole blocks in 32 bits would wrap, (0xFFFFFFFF + 3) / 4 giving 0,
    // and so make the picture seem to need no data.
    DdsLayout huge = Compressed("DXT1", 0xFFFFFFFF, 0xFFFFFFFF);
    DdsLayout largest = Uncompressed({0xFF0000, 0xFF00, 0xFF, 0}, false);
    // At four bytes a pixel this declares 1 GiB, while the file below brings only 64 bytes.
    largest.width = 16384;
    largest.height = 16384;
    DdsLayout zeroWidth = Compressed("DXT1", 0, 4);
    DdsLayout cube = Compressed("DXT1");
    cube.caps2 = 0x200;
    DdsLayout bits16 = Uncompressed({0xF800, 0x7E0, 0x1F, 0}, false, 16);
    DdsLayout pitchTooSmall = Uncompressed(kBgrMasks, false, 24);
    // Two pixels of three bytes need 6 bytes a row, so rows 5 bytes apart would overlap.
    pitchTooSmall.pitch = 5;
    // The red mask lies in a fourth byte that a 24-bit pixel does not have; the next layout does
    // the same with alpha.
    DdsLayout maskOutside24 = Uncompressed({0xFF000000, 0xFF00, 0xFF, 0}, false, 24);
    DdsLayout alphaOutside24 = Uncompressed({0xFF0000, 0xFF00, 0xFF, 0xFF000000}, true, 24);
    std::string wrongMagic = DdsFile(Compressed("DXT1"), block);
    wrongMagic[0] = 'X';
    std::string wrongHeaderSize = DdsFile(Compressed("DXT1"), block);
    // Byte 4 is the low byte of the header's own size field, which must be 124 in a DDS file.
    wrongHeaderSize[4] = 100;
    const Case cases[] = {
        {"empty", ""},
        {"header cut short", DdsFile(Compressed("DXT1"), block).substr(0, 100)},
        {"wrong magic", wrongMagic},
        {"wrong header size", wrongHeaderSize},
        {"pixel data one byte short", DdsFile(Compressed("DXT1"), block.substr(0, 7))},
        {"mip levels beyond the data", DdsFile(tooManyMips, block + block + block + block)},
        {"more mip levels than the size allows", DdsFile(impossibleMips, std::string(400, '\0'))},
        {"sides past the limit", DdsFile(huge, block)},
        {"largest size with almost no data", DdsFile(largest, std::string(64, '\0'))},
        {"zero width", DdsFile(zeroWidth, block)},
        {"cube map", DdsFile(cube, std::string(6 * 8, '\0'))},
        {"DX10 header", DdsFile(Compressed("DX10"), std::string(64, '\0'))},
        {"16-bit pixels", DdsFile(bits16, std::string(64, '\0'))},
        {"24-bit pixel data one byte short", DdsFile(Uncompressed(kBgrMasks, false, 24), "12345")},
        {"pitch shorter than a row", DdsFile(pitchTooSmall, std::string(64, '\0'))},
        {"24-bit pixels with a mask past the third byte", DdsFile(maskOutside24, "123456")},
        {"24-bit pixels with alpha past the third byte", DdsFile(alphaOutside24, "123456")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelImage image;
        EXPECT_FALSE(Decode(c.file, image));
    }
}

// Every cut of a good file must fail cleanly; the sanitizer build catches any read past the end.
TEST(DdsReader, EveryTruncationOfAGoodFileFails) {
    std::string block;
    block += char(255);
    block += char(0);
    block.append(6, '\x55');
    block += ColourBlock(kRed565, kBlue565);
    DdsLayout padded24 = Uncompressed(kBgrMasks, false, 24);
    // A row has 6 bytes, so the pitch of 8 leaves two of padding, the "xx" in the payload below.
    padded24.pitch = 8;
    for (const std::string& file :
         {DdsFile(Compressed("DXT5"), block), DdsFile(padded24, "123456xx")}) {
        PixelImage image;
        // The whole file must decode first, or the failures of its cuts would prove nothing.
        ASSERT_TRUE(Decode(file, image));
        for (std::size_t size = 0; size < file.size(); ++size) {
            // Each cut gets a copy of exactly its own length. Reading from the full string instead
            // would leave valid bytes behind the cut, and a read past its end would go unnoticed.
            const std::vector<std::uint8_t> cut(file.begin(), file.begin() + std::ptrdiff_t(size));
            EXPECT_FALSE(DecodeDds(cut.data(), cut.size(), image)) << "size " << size;
        }
    }
}
