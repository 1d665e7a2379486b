// The check every sound file passes before a decoder sees it.
#include <gtest/gtest.h>

#include "platform/FileBuilders.h"
#include "platform/SoundFileCheck.h"

namespace {

using platform::CheckSoundFile;
using platform::SoundFileKind;

// A chunk the check must step over; odd sizes carry a pad byte.
std::string WithListChunkFirst(const std::string& wav) {
    std::string list = "LIST";
    // The stated length is 5, the bytes of "INFO!". The zero byte added after it is padding to an
    // even offset and is not counted, so a reader that trusts the length alone lands one byte
    // short of the next chunk.
    AppendLittle(list, 5, 4);
    list += "INFO!";
    list += '\0';
    // The first 12 bytes are "RIFF", a size and "WAVE"; chunks begin right after them.
    return wav.substr(0, 12) + list + wav.substr(12);
}

}  // namespace

TEST(SoundFileCheck, PcmWavAndOggVorbisThatDescribeAudioPass) {
    struct Case {
        const char* name;
        std::string bytes;
        SoundFileKind kind;
    };
    // Vorbis stores block sizes as powers of two: 6 means 64 samples and 13 means 8192, the two
    // ends of the permitted range.
    VorbisIdentification monoNarrow;
    monoNarrow.channels = 1;
    monoNarrow.sampleRate = 8000;
    monoNarrow.shortBlock = 6;
    monoNarrow.longBlock = 13;
    const Case cases[] = {
        {"16-bit mono", WavFile(100), SoundFileKind::Wav},
        {"8-bit stereo", WavFile(100, {2, 44100, 8}), SoundFileKind::Wav},
        {"24-bit stereo", WavFile(100, {2, 48000, 24}), SoundFileKind::Wav},
        {"32-bit, 8 channels", WavFile(100, {8, 192000, 32}), SoundFileKind::Wav},
        {"another chunk first", WithListChunkFirst(WavFile(100)), SoundFileKind::Wav},
        {"Ogg Vorbis stereo", OggVorbisStart(), SoundFileKind::OggVorbis},
        {"Ogg Vorbis mono, widest block sizes", OggVorbisStart(monoNarrow),
         SoundFileKind::OggVorbis},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckSoundFile(c.bytes), c.kind) << c.name;
    }
}

TEST(SoundFileCheck, FilesADecoderCouldChokeOnAreRefused) {
    // The same list is fed to LoadSound in the real backend's tests, so a case added there is
    // checked at both levels.
    for (const NamedFile& file : BadSoundFiles()) {
        EXPECT_EQ(CheckSoundFile(file.bytes), SoundFileKind::Unusable) << file.name;
    }
}

TEST(SoundFileCheck, EveryCutOfAGoodFileIsRefused) {
    for (const std::string& good : {WavFile(20), OggVorbisStart()}) {
        // The whole file has to pass first, or the refusals below would prove nothing about the
        // cut.
        ASSERT_NE(CheckSoundFile(good), SoundFileKind::Unusable);
        // Runs from the empty file up to one byte short of the full size.
        for (std::size_t size = 0; size < good.size(); ++size) {
            EXPECT_EQ(CheckSoundFile(good.substr(0, size)), SoundFileKind::Unusable)
                << size << " of " << good.size() << " bytes";
        }
    }
}
