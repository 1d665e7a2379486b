/*
 * Assembles BMP, DDS, WAV and opening Ogg Vorbis bytes in memory, field by field, and touches no
 * disk. The format builders grow a string through AppendLittle, so the order of the calls is the
 * file layout: moving or resizing one shifts what follows. BadSoundFiles starts from the good
 * output of WavFile and OggVorbisStart and damages it by patching fields at fixed offsets, cutting
 * it or swapping chunks, so a change to either header layout must be matched there.
 */
#include "platform/FileBuilders.h"

// Takes the lowest byte first, so 0x1234 in 2 bytes becomes 34 12. Higher bytes that do not fit
// are dropped silently, and bytes may not exceed 8, the width of the value.
void AppendLittle(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += char((value >> (8 * i)) & 0xFF);
    }
}

// Works on its own copy, so one good file can serve as the base for many variants. It overwrites
// and never grows the string: at + bytes must lie within the file.
std::string WithLittle(std::string file, std::size_t at, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        file[at + std::size_t(i)] = char((value >> (8 * i)) & 0xFF);
    }
    return file;
}

std::string BmpFile(int width, int height, const std::vector<std::uint32_t>& pixels) {
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes, and 18 / 4 * 4
    // gives 16.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const int dataSize = rowBytes * height;
    std::string file = "BM";
    // The pixels start at 54, after 14 bytes of file header and 40 of info header; the total size
    // counts both.
    AppendLittle(file, 54 + dataSize, 4);
    AppendLittle(file, 0, 4);
    AppendLittle(file, 54, 4);
    AppendLittle(file, 40, 4);
    AppendLittle(file, std::uint32_t(width), 4);
    AppendLittle(file, std::uint32_t(height), 4);
    AppendLittle(file, 1, 2);
    AppendLittle(file, 24, 2);
    AppendLittle(file, 0, 4);
    AppendLittle(file, std::uint32_t(dataSize), 4);
    AppendLittle(file, 2835, 4);
    AppendLittle(file, 2835, 4);
    AppendLittle(file, 0, 4);
    AppendLittle(file, 0, 4);
    // A positive height means the bottom row is stored first, so the rows are walked backwards to
    // let callers list pixels from the top. Pixels must hold at least width * height entries.
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[std::size_t(y) * width + x];
            // Blue goes first, then green and red, the byte order of 24-bit BMP.
            row += char(p & 0xFF);
            row += char((p >> 8) & 0xFF);
            row += char((p >> 16) & 0xFF);
        }
        row.resize(std::size_t(rowBytes), '\0');
        file += row;
    }
    return file;
}

// Packs the first character into the lowest byte, so writing the result little-endian gives the
// text back in order: "AVI " becomes 0x20495641. The array of 5 is four characters and the
// terminator. Going through uint8_t keeps a negative char from spreading sign bits over the other
// bytes.
std::uint32_t FourCc(const char (&name)[5]) {
    return std::uint32_t(std::uint8_t(name[0])) | std::uint32_t(std::uint8_t(name[1])) << 8 |
           std::uint32_t(std::uint8_t(name[2])) << 16 | std::uint32_t(std::uint8_t(name[3])) << 24;
}

// Writes the 4-byte magic and a 124-byte header, so the payload starts at 128. The payload is
// appended as given; its size is not checked against the layout.
std::string DdsFile(const DdsLayout& layout, const std::string& payload) {
    std::string file = "DDS ";
    AppendLittle(file, 124, 4);
    // 0x1007 marks caps, height, width and pixel format as present. The mip count and pitch bits
    // are added only for nonzero values, though both fields are written either way.
    AppendLittle(file, 0x1007 | (layout.mipCount ? 0x20000 : 0) | (layout.pitch ? 0x8 : 0), 4);
    AppendLittle(file, layout.height, 4);
    AppendLittle(file, layout.width, 4);
    AppendLittle(file, layout.pitch, 4);
    AppendLittle(file, 0, 4);
    AppendLittle(file, layout.mipCount, 4);
    file.append(44, '\0');
    // The pixel format block is 32 bytes, counting this size field, the flags, the code, the bit
    // count and the four masks.
    AppendLittle(file, 32, 4);
    AppendLittle(file, layout.formatFlags, 4);
    AppendLittle(file, layout.fourCc, 4);
    AppendLittle(file, layout.bitCount, 4);
    for (std::uint32_t mask : layout.masks) {
        AppendLittle(file, mask, 4);
    }
    AppendLittle(file, 0x1000, 4);
    AppendLittle(file, layout.caps2, 4);
    file.append(12, '\0');
    return file + payload;
}

std::string WavFile(int samples, const WavFormat& format) {
    // One frame holds a sample for each channel: 2 channels of 16 bits make 4 bytes.
    const int frameBytes = format.channels * format.bits / 8;
    const int dataSize = samples * frameBytes;
    std::string file = "RIFF";
    // The RIFF size leaves out its own 8-byte chunk header, hence 36 rather than the 44 bytes that
    // precede the samples.
    AppendLittle(file, 36 + dataSize, 4);
    file += "WAVEfmt ";
    AppendLittle(file, 16, 4);
    AppendLittle(file, 1, 2);
    AppendLittle(file, format.channels, 2);
    AppendLittle(file, format.sampleRate, 4);
    AppendLittle(file, std::uint64_t(format.sampleRate) * frameBytes, 4);
    AppendLittle(file, frameBytes, 2);
    AppendLittle(file, format.bits, 2);
    file += "data";
    AppendLittle(file, std::uint32_t(dataSize), 4);
    const int sampleBytes = format.bits / 8;
    for (int i = 0; i < samples * format.channels; ++i) {
        // Dividing by the channel count first gives the frame number, so all channels of a frame
        // share one level. The level flips every 50 frames, a period of 100, starting low.
        const bool high = (i / format.channels / 50) % 2 != 0;
        // The top byte carries the wave; 8-bit samples are unsigned around 0x80.
        const std::uint64_t top = sampleBytes == 1 ? (high ? 0xA0 : 0x60) : (high ? 0x20 : 0xE0);
        // Shifts the level into the highest byte: for 16 bits, 0x20 becomes 0x2000 (8192) and 0xE0
        // becomes 0xE000 (-8192).
        AppendLittle(file, top << (8 * (sampleBytes - 1)), sampleBytes);
    }
    return file;
}

std::string OggVorbisStart(const VorbisIdentification& header) {
    std::string packet = "\x01vorbis";
    AppendLittle(packet, 0, 4);
    AppendLittle(packet, header.channels, 1);
    AppendLittle(packet, header.sampleRate, 4);
    // Maximum, nominal and minimum bit rates: unset.
    packet.append(12, '\0');
    // The long exponent takes the high four bits and the short one the low four; the defaults 11
    // and 8 give 0xB8.
    AppendLittle(packet, std::uint64_t(header.longBlock) << 4 | header.shortBlock, 1);
    AppendLittle(packet, header.framingBit ? 1 : 0, 1);
    std::string page = "OggS";
    AppendLittle(page, 0, 1);
    // The first page of its stream.
    AppendLittle(page, 2, 1);
    // Granule position, serial number, page number and checksum (left 0: the decoder checks it).
    AppendLittle(page, 0, 8);
    AppendLittle(page, 0x5A454E54, 4);
    AppendLittle(page, 0, 4);
    AppendLittle(page, 0, 4);
    AppendLittle(page, 1, 1);
    // The segment table has one entry, the packet length. The packet is 30 bytes, and a value
    // below 255 also marks its end. It begins at byte 28 of the page.
    AppendLittle(page, packet.size(), 1);
    return page + packet;
}

std::vector<NamedFile> BadSoundFiles() {
    // Offsets in the header WavFile writes.
    constexpr std::size_t kTagAt = 20;
    constexpr std::size_t kChannelsAt = 22;
    constexpr std::size_t kRateAt = 24;
    constexpr std::size_t kBlockAlignAt = 32;
    constexpr std::size_t kBitsAt = 34;
    constexpr std::size_t kDataSizeAt = 40;
    constexpr std::size_t kFirstChunkAt = 12;
    const std::string wav = WavFile(4410);
    const std::string body = wav.substr(kFirstChunkAt);
    // Keeps the size and "WAVE", then puts the data chunk ahead of the 24-byte format chunk (8 of
    // header, 16 of fields). The total length is unchanged, so the RIFF size still holds.
    const std::string dataFirst = "RIFF" + wav.substr(4, 8) + body.substr(24) + body.substr(0, 24);
    std::string noise;
    // The fixed seed yields the same noise on every run. The top byte is used because the low bits
    // of such a generator repeat quickly.
    std::uint32_t state = 12345;
    for (int i = 0; i < 4096; ++i) {
        state = state * 1103515245 + 12345;
        noise += char(state >> 24);
    }
    // Applies one change to an otherwise default header, so a refusal can be traced to that field.
    const auto ogg = [](auto change) {
        VorbisIdentification header;
        change(header);
        return OggVorbisStart(header);
    };
    std::string oggLaterPage = OggVorbisStart();
    // Byte 5 is the header type, after "OggS" and the version; 0 clears the mark for the first
    // page of a stream.
    oggLaterPage[5] = 0;
    std::string opus = OggVorbisStart();
    // Overwrites the 7-byte Vorbis signature and the first version byte at the start of the
    // packet, leaving the page length as it was.
    opus.replace(28, 8, "OpusHead");
    return {
        {"WAV of 0 channels", WithLittle(wav, kChannelsAt, 0, 2)},
        {"WAV of 9 channels", WithLittle(wav, kChannelsAt, 9, 2)},
        {"WAV at 0 Hz", WithLittle(wav, kRateAt, 0, 4)},
        {"WAV at 4 GHz", WithLittle(wav, kRateAt, 0xFFFFFFFF, 4)},
        {"WAV of 0-bit samples", WithLittle(wav, kBitsAt, 0, 2)},
        {"WAV of 12-bit samples", WithLittle(wav, kBitsAt, 12, 2)},
        {"WAV with block align 0", WithLittle(wav, kBlockAlignAt, 0, 2)},
        {"WAV with block align 65535", WithLittle(wav, kBlockAlignAt, 0xFFFF, 2)},
        {"WAV with block align 3", WithLittle(wav, kBlockAlignAt, 3, 2)},
        {"ADPCM WAV", WithLittle(wav, kTagAt, 2, 2)},
        {"WAV with data past the end", WithLittle(wav, kDataSizeAt, 0xFFFFFFF0, 4)},
        {"WAV with its data cut short", wav.substr(0, wav.size() - 1)},
        {"WAV header cut short", wav.substr(0, 30)},
        {"WAV with data before its format", dataFirst},
        {"WAV without data", wav.substr(0, kFirstChunkAt + 24)},
        {"RIFF that is not WAVE", WithLittle(wav, 8, FourCc("AVI "), 4)},
        {"Ogg Vorbis of 0 channels", ogg([](auto& h) { h.channels = 0; })},
        {"Ogg Vorbis at 0 Hz", ogg([](auto& h) { h.sampleRate = 0; })},
        {"Ogg Vorbis with short blocks longer than long", ogg([](auto& h) { h.shortBlock = 12; })},
        {"Ogg Vorbis with blocks of 32 samples", ogg([](auto& h) { h.shortBlock = 5; })},
        {"Ogg Vorbis with blocks of 16384 samples", ogg([](auto& h) { h.longBlock = 14; })},
        {"Ogg Vorbis without the framing bit", ogg([](auto& h) { h.framingBit = false; })},
        {"Ogg Vorbis not starting a stream", oggLaterPage},
        {"Ogg Vorbis page cut short", OggVorbisStart().substr(0, 50)},
        {"Ogg Opus", opus},
        {"empty", ""},
        {"text", "not a sound at all"},
        {"noise", noise},
        {"MIDI", "MThd" + noise},
        {"MPEG audio", "\xFF\xFB\x90\x00" + noise},
    };
}
