// Builds the bytes of small image and sound files for the platform tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 24-bit bottom-up BMP; pixels are 0xRRGGBB, rows top to bottom.
std::string BmpFile(int width, int height, const std::vector<std::uint32_t>& pixels);

struct DdsLayout {
    std::uint32_t width = 4;
    std::uint32_t height = 4;
    std::uint32_t mipCount = 0;
    std::uint32_t formatFlags = 0;
    std::uint32_t fourCc = 0;
    std::uint32_t bitCount = 0;
    // red, green, blue, alpha
    std::uint32_t masks[4] = {};
    std::uint32_t caps2 = 0;
};
constexpr std::uint32_t kDdsFourCc = 0x4;
constexpr std::uint32_t kDdsRgb = 0x40;
constexpr std::uint32_t kDdsAlphaPixels = 0x1;
std::uint32_t FourCc(const char (&name)[5]);
std::string DdsFile(const DdsLayout& layout, const std::string& payload);

// 16-bit mono PCM WAV of `samples` samples of a square wave.
std::string WavFile(int samples);

// Appends a little-endian value of `bytes` bytes.
void AppendLittle(std::string& out, std::uint64_t value, int bytes);
