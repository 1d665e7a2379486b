// Resource folders packed into archives: round trip, precedence, wrong keys,
// damage, and a large picture read from the archive file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/ArchivePacker.h"
#include "platform/HeadlessKit.h"
#include "platform/Platform.h"
#include "platform/ScratchFolder.h"

namespace {

constexpr const char* kKey = "TESTKEY1";

// The marker text lets one comparison tell a failed read from a file that reads as empty.
std::string ReadBack(const char* path) {
    std::string out;
    return ReadResourceFile(path, out) ? out : "(unreadable)";
}

// Packs pack-src/ into TEXTDATA.dat in the scratch folder.
void PackTextData(const ScratchFolder& folder) {
    folder.Write("pack-src/Score1.dat", "100 200 300\n");
    // The length is given because the text holds a zero byte; without it the string would end
    // after "bin".
    folder.Write("pack-src/stage/deep.txt", std::string("bin\0ary", 7));
    std::string error;
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(platform::PackFolder("pack-src", "TEXTDATA.dat", kKey, error)) << error;
}

std::string FileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Extension and key are set again before each test, so the wrong key used in one test cannot reach
// the next.
class ArchiveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetArchiveExtension("dat");
        SetArchiveKey(kKey);
    }
    ScratchFolder folder;
};

class ArchivedPictureTest : public HeadlessKit {
  protected:
    void SetUp() override {
        HeadlessKit::SetUp();
        SetArchiveExtension("dat");
        SetArchiveKey(kKey);
    }
};

// Every pixel different, none of them black (the colour key of LoadImage(path, 0)).
std::uint32_t Shade(int x, int y) {
    return std::uint32_t(x % 256) << 16 | std::uint32_t(y % 256) << 8 | 0x80;
}

}  // namespace

TEST_F(ArchiveTest, PackedFolderReadsBackThroughResourceFiles) {
    PackTextData(folder);
    EXPECT_EQ(ReadBack("TEXTDATA/Score1.dat"), "100 200 300\n");
    EXPECT_EQ(ReadBack("TEXTDATA/stage/deep.txt"), std::string("bin\0ary", 7));
    EXPECT_EQ(ReadBack("TEXTDATA/missing.dat"), "(unreadable)");
    // Another folder has no archive.
    EXPECT_EQ(ReadBack("BITMAP/Score1.dat"), "(unreadable)");
}

TEST_F(ArchiveTest, PlainFilesWinOverTheArchive) {
    PackTextData(folder);
    folder.Write("TEXTDATA/Score1.dat", "plain\n");
    EXPECT_EQ(ReadBack("TEXTDATA/Score1.dat"), "plain\n");
    // Files the plain folder lacks still come from the archive.
    EXPECT_EQ(ReadBack("TEXTDATA/stage/deep.txt"), std::string("bin\0ary", 7));
}

TEST_F(ArchiveTest, WrongKeyReadsNothingAndTheRightKeyReadsAgain) {
    PackTextData(folder);
    SetArchiveKey("WRONGKEY");
    EXPECT_EQ(ReadBack("TEXTDATA/Score1.dat"), "(unreadable)");
    SetArchiveKey(kKey);
    EXPECT_EQ(ReadBack("TEXTDATA/Score1.dat"), "100 200 300\n");
}

TEST_F(ArchiveTest, DamagedArchivesCountAsMissing) {
    PackTextData(folder);
    const std::string good = FileBytes("TEXTDATA.dat");
    std::string flipped = good;
    // Turns over a single bit in the middle, leaving the length as it was, so a check of sizes
    // alone would not notice.
    flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x40);
    // Nothing at all, a stub, one byte missing, one bit wrong, and the right opening letters
    // followed by 0xFF bytes, which make any number read from them huge or negative.
    const std::string cases[] = {
        "",
        good.substr(0, 10),
        good.substr(0, good.size() - 1),
        flipped,
        "ZARC" + std::string(60, '\xFF'),
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged.size());
        folder.Write("TEXTDATA.dat", damaged);
        EXPECT_EQ(ReadBack("TEXTDATA/Score1.dat"), "(unreadable)");
    }
    // The archive is reopened once it is whole again.
    folder.Write("TEXTDATA.dat", good);
    EXPECT_EQ(ReadBack("TEXTDATA/Score1.dat"), "100 200 300\n");
}

// A picture larger than a megabyte: the archive is checked a slice at a time,
// the picture measured from its front and, at its first draw, read whole, its
// top rows last in the file.
TEST_F(ArchivedPictureTest, APictureIsMeasuredAndDrawnFromTheArchiveFile) {
    constexpr int kSide = 620;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            pixels.push_back(Shade(x, y));
        }
    }
    folder.Write("pack-src/big.bmp", BmpFile(kSide, kSide, pixels));
    std::string error;
    ASSERT_TRUE(platform::PackFolder("pack-src", "BITMAP.dat", kKey, error)) << error;
    const int image = LoadImage("BITMAP/big.bmp", 0);
    ASSERT_GT(image, 0);
    int width = 0;
    int height = 0;
    EXPECT_TRUE(GetImageSize(image, &width, &height));
    EXPECT_EQ(width, kSide);
    EXPECT_EQ(height, kSide);
    ClearScreen();
    DrawImage(0, 0, image, 1);
    PresentFrame();
    for (const auto& [x, y] : {std::pair{0, 0}, {619, 0}, {301, 257}, {0, 479}, {619, 479}}) {
        EXPECT_EQ(headless::PresentedPixel(x, y), Shade(x, y)) << x << ", " << y;
    }
}

TEST_F(ArchiveTest, PackingRefusesNamesTheDirectoryCannotHold) {
    // The name is 60 + 4 = 64 characters long, over the limit of 55 that the error text has to
    // mention.
    folder.Write("long/" + std::string(60, 'n') + ".txt", "x");
    std::string error;
    EXPECT_FALSE(platform::PackFolder("long", "LONG.dat", kKey, error));
    EXPECT_NE(error.find("55"), std::string::npos);
}
