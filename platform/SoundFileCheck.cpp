/*
 * Classifies a sound file from its headers alone, without decoding any audio. The bytes are tried
 * as RIFF WAVE first and then as Ogg Vorbis, and whatever passes neither check is unusable. Both
 * checks read their fields through one little-endian helper that does no bounds checking, so each
 * proves that the bytes exist before reading them.
 */
#include "platform/SoundFileCheck.h"

#include <cstdint>

namespace platform {
namespace {

// Rates outside those of real recordings only upset the resampler.
constexpr std::uint32_t kMinSampleRate = 8000;
constexpr std::uint32_t kMaxSampleRate = 192000;
constexpr unsigned kMaxChannels = 8;

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kPcmFormatSize = 16;
constexpr unsigned kPcmTag = 1;

constexpr std::string_view kOggMagic = "OggS";
constexpr std::size_t kOggPageHeaderSize = 27;
constexpr std::size_t kOggSegmentCountAt = 26;
constexpr std::size_t kOggHeaderTypeAt = 5;
constexpr unsigned kOggFirstPage = 0x02;
constexpr unsigned kOggContinued = 0x01;
constexpr std::string_view kVorbisIdMagic = "\x01vorbis";
constexpr std::size_t kVorbisIdSize = 30;
// Vorbis block sizes are powers of two from 64 to 8192.
constexpr unsigned kMinBlockLog = 6;
constexpr unsigned kMaxBlockLog = 13;

// Walks from the last byte down so that the first ends up lowest: 44 AC 00 00 gives 0xAC44, or
// 44100. The caller guarantees that `count` bytes exist at `at`, and `count` may be at most 4 to
// fit the result.
std::uint32_t ReadLittle(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
    }
    return value;
}

bool RateIsSane(std::uint32_t rate) {
    return rate >= kMinSampleRate && rate <= kMaxSampleRate;
}

// Needs at least 16 bytes, which the caller checks first. The block size must agree with the other
// fields: 2 channels of 16 bits need exactly 4 bytes.
bool PcmFormatIsSane(std::string_view format) {
    const std::uint32_t tag = ReadLittle(format, 0, 2);
    const std::uint32_t channels = ReadLittle(format, 2, 2);
    const std::uint32_t rate = ReadLittle(format, 4, 4);
    const std::uint32_t blockAlign = ReadLittle(format, 12, 2);
    const std::uint32_t bits = ReadLittle(format, 14, 2);
    const bool bitsAreSane = bits == 8 || bits == 16 || bits == 24 || bits == 32;
    return tag == kPcmTag && channels >= 1 && channels <= kMaxChannels && RateIsSane(rate) &&
           bitsAreSane && blockAlign == channels * bits / 8;
}

// A sane fmt chunk, then a data chunk that lies wholly inside the file.
bool IsWav(std::string_view bytes) {
    if (bytes.size() < kRiffHeaderSize || bytes.substr(0, 4) != "RIFF" ||
        bytes.substr(8, 4) != "WAVE") {
        return false;
    }
    bool formatSeen = false;
    std::size_t at = kRiffHeaderSize;
    // `at` never passes the end here, so the unsigned subtraction cannot wrap.
    while (bytes.size() - at >= kChunkHeaderSize) {
        const std::string_view id = bytes.substr(at, 4);
        // Held in 64 bits so that adding the pad byte to a size of 0xFFFFFFFF cannot wrap to 0.
        const std::uint64_t size = ReadLittle(bytes, at + 4, 4);
        at += kChunkHeaderSize;
        if (size > bytes.size() - at) {
            return false;
        }
        if (id == "fmt ") {
            if (formatSeen || size < kPcmFormatSize || !PcmFormatIsSane(bytes.substr(at, size))) {
                return false;
            }
            formatSeen = true;
        } else if (id == "data") {
            // A data chunk ahead of the fmt chunk fails, and nothing after the data chunk is
            // looked at.
            return formatSeen;
        }
        // Chunks of odd size carry a pad byte.
        at += std::size_t(size + (size & 1));
        // A last chunk of 5 bytes with its pad byte missing moves `at` one past the end, which
        // would wrap the subtraction in the loop condition.
        if (at > bytes.size()) {
            return false;
        }
    }
    return false;
}

// The first page must hold the identification header alone, as every
// encoder writes it, and that header must describe a stream libvorbis plays.
bool IsOggVorbis(std::string_view bytes) {
    if (bytes.size() < kOggPageHeaderSize || bytes.substr(0, 4) != kOggMagic || bytes[4] != 0) {
        return false;
    }
    const unsigned headerType = std::uint8_t(bytes[kOggHeaderTypeAt]);
    const std::size_t segments = std::uint8_t(bytes[kOggSegmentCountAt]);
    const std::size_t packetAt = kOggPageHeaderSize + segments;
    // One segment of 30 bytes puts the packet at offset 28, so the file needs at least 58 bytes.
    // The size test comes before the read of the segment length, which lies at offset 27.
    if ((headerType & kOggFirstPage) == 0 || (headerType & kOggContinued) != 0 || segments != 1 ||
        bytes.size() < packetAt + kVorbisIdSize ||
        std::uint8_t(bytes[kOggPageHeaderSize]) != kVorbisIdSize) {
        return false;
    }
    const std::string_view id = bytes.substr(packetAt, kVorbisIdSize);
    const std::uint32_t version = ReadLittle(id, 7, 4);
    const unsigned channels = std::uint8_t(id[11]);
    const std::uint32_t rate = ReadLittle(id, 12, 4);
    // One byte holds both block sizes as powers of two: 0xB8 means a short block of 2^8 = 256 and
    // a long one of 2^11 = 2048.
    const unsigned shortBlock = std::uint8_t(id[28]) & 0x0F;
    const unsigned longBlock = std::uint8_t(id[28]) >> 4;
    const bool framed = (std::uint8_t(id[29]) & 1) != 0;
    return id.substr(0, kVorbisIdMagic.size()) == kVorbisIdMagic && version == 0 && channels >= 1 &&
           channels <= kMaxChannels && RateIsSane(rate) && shortBlock >= kMinBlockLog &&
           shortBlock <= longBlock && longBlock <= kMaxBlockLog && framed;
}

}  // namespace

SoundFileKind CheckSoundFile(std::string_view bytes) {
    if (IsWav(bytes)) {
        return SoundFileKind::Wav;
    }
    if (IsOggVorbis(bytes)) {
        return SoundFileKind::OggVorbis;
    }
    return SoundFileKind::Unusable;
}

}  // namespace platform
