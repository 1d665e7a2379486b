/*
 * Converts between interleaved float samples and 16-bit PCM WAVE data, holding the whole file in
 * one string. Write puts a fixed 44-byte header in front of the samples. Read walks the chunk
 * list, so it can step over chunks it does not use, but the format chunk has to come before the
 * data chunk. The Put and Get helpers work byte by byte in little-endian order, whatever the
 * machine's own order is.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace audiogen {

namespace {

constexpr int kBits = 16;
constexpr double kFullScale = 32767.0;
constexpr uint16_t kFormatPcm = 1;
constexpr size_t kRiffHeader = 12;
constexpr size_t kChunkHeader = 8;
constexpr size_t kFormatSize = 16;

void Put16(std::string& out, uint32_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

void Put32(std::string& out, uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

// The caller must have checked that at + 1 lies inside the string. Without the cast to uint8_t, a
// byte of 0xff could be sign-extended and fill the upper bits.
uint32_t Get16(const std::string& in, size_t at) {
    return static_cast<uint8_t>(in[at]) | static_cast<uint8_t>(in[at + 1]) << 8;
}

uint32_t Get32(const std::string& in, size_t at) {
    return Get16(in, at) | Get16(in, at + 2) << 16;
}

}  // namespace

bool WavFile::Write(const std::string& path, const std::vector<float>& interleaved, int channels,
                    int sampleRate) {
    const uint32_t blockAlign = channels * kBits / 8;
    const uint32_t dataBytes = static_cast<uint32_t>(interleaved.size() * kBits / 8);
    std::string out = "RIFF";
    // The RIFF size counts what follows its own field: 36 bytes of header plus the data, so 400
    // data bytes give 436.
    Put32(out, static_cast<uint32_t>(4 + kChunkHeader + kFormatSize + kChunkHeader + dataBytes));
    out += "WAVEfmt ";
    Put32(out, kFormatSize);
    Put16(out, kFormatPcm);
    Put16(out, channels);
    Put32(out, sampleRate);
    Put32(out, sampleRate * blockAlign);
    Put16(out, blockAlign);
    Put16(out, kBits);
    out += "data";
    Put32(out, dataBytes);
    for (float sample : interleaved) {
        // Both ends scale by 32767, so -1.0 becomes -32767 and -32768 is not written.
        double scaled = std::clamp(static_cast<double>(sample), -1.0, 1.0) * kFullScale;
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(scaled))));
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

bool WavFile::Read(const std::string& path, AudioClip& clip) {
    std::ifstream file(path, std::ios::binary);
    std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (in.size() < kRiffHeader || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0) {
        return false;
    }
    bool haveFormat = false;
    size_t at = kRiffHeader;
    while (at + kChunkHeader <= in.size()) {
        const std::string id = in.substr(at, 4);
        const size_t size = Get32(in, at + 4);
        const size_t body = at + kChunkHeader;
        // The loop condition keeps body within the file, so this subtraction cannot wrap.
        if (size > in.size() - body) {
            return false;
        }
        if (id == "fmt ") {
            if (size < kFormatSize || Get16(in, body) != kFormatPcm) {
                return false;
            }
            clip.channels = static_cast<int>(Get16(in, body + 2));
            clip.sampleRate = static_cast<int>(Get32(in, body + 4));
            if (clip.channels < 1 || clip.sampleRate < 1 || Get16(in, body + 14) != kBits) {
                return false;
            }
            haveFormat = true;
        } else if (id == "data") {
            // The data must hold whole frames, which for stereo means a multiple of 4 bytes.
            if (!haveFormat || size % (2 * clip.channels) != 0) {
                return false;
            }
            clip.samples.resize(size / 2);
            for (size_t i = 0; i < clip.samples.size(); ++i) {
                auto value = static_cast<int16_t>(Get16(in, body + 2 * i));
                clip.samples[i] = static_cast<float>(value / kFullScale);
            }
            return true;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1);
    }
    return false;
}

}  // namespace audiogen
