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
    // Bytes of a row, padding included; 0 leaves the pitch unset.
    std::uint32_t pitch = 0;
};
constexpr std::uint32_t kDdsFourCc = 0x4;
constexpr std::uint32_t kDdsRgb = 0x40;
constexpr std::uint32_t kDdsAlphaPixels = 0x1;
std::uint32_t FourCc(const char (&name)[5]);
std::string DdsFile(const DdsLayout& layout, const std::string& payload);

struct WavFormat {
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 22050;
    std::uint16_t bits = 16;
};
// PCM WAV of `samples` frames of a square wave, 44 bytes of header first.
std::string WavFile(int samples, const WavFormat& format = {});

// The first Ogg page of a Vorbis stream: the identification header alone.
struct VorbisIdentification {
    std::uint8_t channels = 2;
    std::uint32_t sampleRate = 44100;
    // log2 of the short and the long block size.
    std::uint8_t shortBlock = 8;
    std::uint8_t longBlock = 11;
    bool framingBit = true;
};
std::string OggVorbisStart(const VorbisIdentification& header = {});

struct NamedFile {
    std::string name;
    std::string bytes;
};
// Sound files no decoder should be given: good ones with one field or one
// chunk wrong, cut short, or not sound at all.
std::vector<NamedFile> BadSoundFiles();

// Appends a little-endian value of `bytes` bytes.
void AppendLittle(std::string& out, std::uint64_t value, int bytes);
// The file with the `bytes` bytes at `at` replaced by a little-endian value.
std::string WithLittle(std::string file, std::size_t at, std::uint64_t value, int bytes);
