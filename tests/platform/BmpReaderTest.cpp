// The BMP reader: the game's own 24-bit layout, read by hand, and the layouts
// left to SDL must decode one picture to the same pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/BmpReader.h"
#include "platform/FileBuilders.h"

namespace {

constexpr int kWidth = 3;
constexpr int kHeight = 2;
// Rows top to bottom; an odd width, so every stored row is padded.
const std::vector<std::uint32_t> kPicture = {0xFF0000, 0x123456, 0xFFFFFF,
                                             0x00FF00, 0x0000FF, 0x808080};

// One way of storing kPicture in a file; BmpIn writes it and the test names it when a check fails.
struct Layout {
    const char* name;
    // The 12-byte header of the oldest files instead of the 40-byte one.
    bool coreHeader;
    // 24, or 8 through a palette holding the picture's colours in order.
    int bits;
    // Stored as a negative height. No layout here combines it with the 12-byte header.
    bool topRowFirst;
};

// Builds a whole file from the layout: the 14-byte file header, the info header, the palette if
// there is one, then the rows.
std::string BmpIn(const Layout& layout) {
    // Rows are padded to a multiple of four bytes: 9 bytes become 12 at 24 bits, and 3 become 4 at
    // 8 bits.
    const int rowBytes = (kWidth * layout.bits / 8 + 3) / 4 * 4;
    const int infoSize = layout.coreHeader ? 12 : 40;
    const int paletteSize = layout.bits == 8 ? int(kPicture.size()) * 4 : 0;
    // Where the pixels start: 54 for plain 24-bit, 26 with the 12-byte header, 14 + 40 + 24 = 78
    // with the palette.
    const int pixelOffset = 14 + infoSize + paletteSize;
    const std::uint32_t height = layout.topRowFirst ? std::uint32_t(-kHeight) : kHeight;
    std::string file = "BM";
    AppendLittle(file, std::uint32_t(pixelOffset + rowBytes * kHeight), 4);
    AppendLittle(file, 0, 4);
    AppendLittle(file, std::uint32_t(pixelOffset), 4);
    AppendLittle(file, std::uint32_t(infoSize), 4);
    if (layout.coreHeader) {
        // The short header holds width and height in two bytes each and ends after the bit count.
        AppendLittle(file, kWidth, 2);
        AppendLittle(file, height, 2);
        AppendLittle(file, 1, 2);
        AppendLittle(file, std::uint32_t(layout.bits), 2);
    } else {
        AppendLittle(file, kWidth, 4);
        AppendLittle(file, height, 4);
        AppendLittle(file, 1, 2);
        AppendLittle(file, std::uint32_t(layout.bits), 2);
        AppendLittle(file, 0, 4);
        AppendLittle(file, std::uint32_t(rowBytes * kHeight), 4);
        AppendLittle(file, 2835, 4);
        AppendLittle(file, 2835, 4);
        // Six for the palette layout. Zero would stand for a full 256 colours at 8 bits, more than
        // the file holds.
        AppendLittle(file, paletteSize / 4, 4);
        AppendLittle(file, 0, 4);
    }
    for (int i = 0; i < paletteSize / 4; ++i) {
        // Low byte first, so each entry is stored as blue, green, red and a zero byte.
        AppendLittle(file, kPicture[std::size_t(i)], 4);
    }
    for (int stored = 0; stored < kHeight; ++stored) {
        // Bottom row first, stored row 0 is picture row 1.
        const int y = layout.topRowFirst ? stored : kHeight - 1 - stored;
        std::string row;
        for (int x = 0; x < kWidth; ++x) {
            const std::size_t at = std::size_t(y) * kWidth + std::size_t(x);
            // The palette lists the pixels in order, so at 8 bits a pixel's index is its own
            // position. At 24 bits 0x123456 is written as 56 34 12.
            AppendLittle(row, layout.bits == 8 ? at : kPicture[at], layout.bits / 8);
        }
        row.resize(std::size_t(rowBytes), '\0');
        file += row;
    }
    return file;
}

}  // namespace

TEST(BmpReader, EveryLayoutDecodesToTheSamePicture) {
    const Layout layouts[] = {
        {"24-bit, bottom row first", false, 24, false},
        {"24-bit, top row first", false, 24, true},
        {"24-bit, 12-byte header", true, 24, false},
        {"8-bit palette", false, 8, false},
    };
    std::vector<std::uint32_t> expected;
    for (std::uint32_t rgb : kPicture) {
        // Decoded pixels carry full alpha in the top byte: 0x123456 must come back as 0xFF123456.
        expected.push_back(0xFF000000 | rgb);
    }
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const std::string file = BmpIn(layout);
        const auto* data = reinterpret_cast<const std::uint8_t*>(file.data());
        platform::PixelImage image;
        ASSERT_TRUE(platform::DecodeBmp(data, file.size(), image));
        EXPECT_EQ(image.width, kWidth);
        EXPECT_EQ(image.height, kHeight);
        EXPECT_EQ(image.pixels, expected);
        // The front alone tells the same size.
        platform::PictureSize measured;
        // The whole file's size goes in beside the front, since the front alone does not tell how
        // long the file is.
        EXPECT_TRUE(platform::MeasureBmp(data, std::min(file.size(), platform::kPictureFrontBytes),
                                         file.size(), measured));
        EXPECT_EQ(measured.width, kWidth);
        EXPECT_EQ(measured.height, kHeight);
    }
}
