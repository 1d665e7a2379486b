/*
 * Starts and stops the headless kit around each test and turns generated image bytes into loaded
 * images. LoadSolid builds a BMP and passes it to LoadImageFile, which writes it to the scratch
 * folder before loading it by name.
 */
#include "platform/HeadlessKit.h"

#include <cstdio>
#include <cstdlib>

void HeadlessKit::SetUp() {
    headless::Enable();
    // A failure here makes gtest skip the test body.
    ASSERT_EQ(PlatformInit(), 0);
}

void HeadlessKit::TearDown() {
    PlatformEnd();
}

int HeadlessKit::LoadImageFile(const std::string& name, const std::string& bytes) {
    folder.Write(name, bytes);
    return LoadImage(name.c_str(), 0);
}

int HeadlessKit::LoadSolid(std::uint32_t rgb, int width, int height) {
    char name[32];
    // Colour and size are in the name, so different solids get separate files.
    std::snprintf(name, sizeof name, "solid-%06x-%dx%d.bmp", rgb, width, height);
    return LoadImageFile(
        name, BmpFile(width, height, std::vector<std::uint32_t>(std::size_t(width) * height, rgb)));
}

::testing::AssertionResult PixelNear(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    // Compares the low three bytes only; a difference in the top byte is ignored.
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = int((actual >> shift) & 0xFF);
        const int e = int((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) {
            char message[64];
            std::snprintf(message, sizeof message, "pixel %06x, expected %06x", actual, expected);
            return ::testing::AssertionFailure() << message;
        }
    }
    return ::testing::AssertionSuccess();
}
