// A test fixture running the kit through the headless seam in a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileBuilders.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "platform/ScratchFolder.h"

class HeadlessKit : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the file into the scratch folder and loads it.
    int LoadImageFile(const std::string& name, const std::string& bytes);
    // A single-colour BMP of the given size.
    int LoadSolid(std::uint32_t rgb, int width = 8, int height = 8);

    ScratchFolder folder;
};

// Each channel of actual within tolerance of expected (both 0xRRGGBB).
::testing::AssertionResult PixelNear(std::uint32_t actual, std::uint32_t expected,
                                     int tolerance = 2);
