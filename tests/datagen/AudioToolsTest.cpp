#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/datagen/audio/FluidRenderer.h"
#include "tools/datagen/audio/Loudness.h"
#include "tools/datagen/audio/MmlParser.h"
#include "tools/datagen/audio/OutputLedger.h"
#include "tools/datagen/audio/PeakLimiter.h"
#include "tools/datagen/audio/WavFile.h"

namespace {

using namespace audiogen;

constexpr int kRate = 44100;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

std::vector<float> Sine(double hz, double amplitude, double seconds, int channels) {
    std::vector<float> samples;
    const auto frames = static_cast<size_t>(seconds * kRate);
    for (size_t i = 0; i < frames; ++i) {
        float value =
            static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * i / kRate));
        for (int c = 0; c < channels; ++c) {
            samples.push_back(value);
        }
    }
    return samples;
}

std::string TempPath(const std::string& name) {
    // Per process, so that suites run side by side on one machine do not share the files.
    const std::string prefix = "zentari_audio_" + std::to_string(::getpid()) + "_";
    return (std::filesystem::temp_directory_path() / (prefix + name)).string();
}

// A 997 Hz tone on one channel reads 3.01 dB below its peak level: the meters' calibration.
TEST(Loudness, MatchesTheReferenceTone) {
    LoudnessFigures mono = Loudness::Measure(Sine(997.0, 0.1, 5.0, 1), 1, kRate);
    EXPECT_NEAR(mono.integrated, -23.01, 0.1);
    EXPECT_NEAR(mono.momentaryMax, -23.01, 0.1);
    EXPECT_NEAR(mono.peak, 0.1, 1e-3);
    // The same tone in both channels sums their power.
    LoudnessFigures stereo = Loudness::Measure(Sine(997.0, 0.1, 5.0, 2), 2, kRate);
    EXPECT_NEAR(stereo.integrated, -20.0, 0.1);
    // Low rumble counts for far less than its level (the K-weighting's high-pass).
    LoudnessFigures rumble = Loudness::Measure(Sine(20.0, 0.1, 5.0, 1), 1, kRate);
    EXPECT_LT(rumble.integrated, -35.0);
}

TEST(Loudness, GatesOutSilenceAndJudgesShortSoundsOverTheirWindow) {
    std::vector<float> tone = Sine(997.0, 0.1, 3.0, 1);
    std::vector<float> withSilence = tone;
    withSilence.resize(withSilence.size() + 20 * kRate, 0.0f);
    // Only the blocks that straddle the end of the tone pull the figure down a little.
    EXPECT_NEAR(Loudness::Measure(withSilence, 1, kRate).integrated, -23.01, 0.3);
    EXPECT_LT(Loudness::Measure(std::vector<float>(kRate, 0.0f), 1, kRate).integrated, -100.0);
    // A 50 ms blip over a 400 ms window reads about 9 dB lower than over a 100 ms one.
    std::vector<float> blip = Sine(997.0, 0.1, 0.05, 1);
    double wide = Loudness::Measure(blip, 1, kRate).momentaryMax;
    double narrow = Loudness::Measure(blip, 1, kRate, 0.1).momentaryMax;
    EXPECT_NEAR(narrow - wide, 6.0, 1.0);
}

TEST(PeakLimiter, HoldsPeaksUnderTheCeilingAndLeavesQuietPartsAlone) {
    std::vector<float> samples = Sine(440.0, 0.3, 2.0, 2);
    const size_t spike = kRate;
    for (size_t i = 2 * spike; i < 2 * (spike + 200); ++i) {
        samples[i] *= 4.0f;
    }
    const std::vector<float> before = samples;
    PeakLimiter::Apply(samples, 2, kRate, 0.891);
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    EXPECT_LE(peak, 0.8911f);
    // Half a second before the spike and after its release nothing has changed.
    for (size_t i = 0; i < kRate / 2; ++i) {
        ASSERT_FLOAT_EQ(samples[i], before[i]);
        ASSERT_FLOAT_EQ(samples[samples.size() - 1 - i], before[before.size() - 1 - i]);
    }
    // The gain falls gradually: no sample jumps far more than the tone itself moves.
    double largestStep = 0.0;
    for (size_t i = 2; i < samples.size(); i += 2) {
        largestStep = std::max(largestStep, double(std::abs(samples[i] - samples[i - 2])));
    }
    EXPECT_LT(largestStep, 0.891 * 2.0 * std::numbers::pi * 440.0 / kRate * 1.5);
}

TEST(WavFile, RoundTripsSixteenBitPcm) {
    const std::string path = TempPath("roundtrip.wav");
    std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f, 0.25f, -0.25f};
    ASSERT_TRUE(WavFile::Write(path, samples, 2, kRate));
    AudioClip clip;
    ASSERT_TRUE(WavFile::Read(path, clip));
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.sampleRate, kRate);
    ASSERT_EQ(clip.samples.size(), samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Out-of-range input is clamped to full scale, not wrapped.
        EXPECT_NEAR(clip.samples[i], std::clamp(samples[i], -1.0f, 1.0f), 1.0 / 32767) << i;
    }
    std::filesystem::remove(path);
}

TEST(WavFile, RejectsMalformedFiles) {
    const std::string path = TempPath("bad.wav");
    ASSERT_TRUE(WavFile::Write(path, std::vector<float>(100, 0.1f), 1, kRate));
    std::ifstream in(path, std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::string eightBit = good;
    eightBit[34] = 8;
    std::string hugeChunk = good;
    hugeChunk[40] = hugeChunk[41] = hugeChunk[42] = hugeChunk[43] = '\x7f';
    const std::string cases[] = {"",       "RIFF",    good.substr(0, 30),     good.substr(0, 60),
                                 eightBit, hugeChunk, "RIFX" + good.substr(4)};
    for (const std::string& bytes : cases) {
        std::ofstream(path, std::ios::binary) << bytes;
        AudioClip clip;
        EXPECT_FALSE(WavFile::Read(path, clip)) << bytes.size() << " bytes";
    }
    EXPECT_FALSE(WavFile::Read(TempPath("does-not-exist.wav"), *std::make_unique<AudioClip>()));
    std::filesystem::remove(path);
}

double Energy(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) {
        sum += double(samples[i]) * samples[i];
    }
    return sum;
}

// A piano chord struck on the last beat rings past the end of the loop: that ring must come
// back at the start of the file, where the loop carries it on playback, and the render must
// not depend on anything but the score.
TEST(FluidRenderer, FoldsTheTailOntoTheStartAndRendersTheSameTwice) {
    MmlResult parsed = MmlParser::Parse("#tempo 120\nA @0 v120 r2. 'ceg'4", "fold.mml", {});
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    std::vector<float> first;
    std::vector<float> second;
    std::string error;
    ASSERT_TRUE(FluidRenderer::RenderLoop(parsed.score, kSoundFont, first, error)) << error;
    ASSERT_TRUE(FluidRenderer::RenderLoop(parsed.score, kSoundFont, second, error)) << error;
    ASSERT_EQ(first.size(), static_cast<size_t>(2 * kRate * 2));
    EXPECT_EQ(first, second);
    const size_t tenth = 2 * kRate / 10;
    EXPECT_GT(Energy(first, 0, tenth), 0.01 * Energy(first, first.size() - tenth, first.size()));
    EXPECT_GT(Energy(first, 0, tenth), 1e-4);
}

TEST(FluidRenderer, ReportsAMissingSoundFont) {
    MmlResult parsed = MmlParser::Parse("#tempo 120\nA c1", "x.mml", {});
    std::vector<float> stereo;
    std::string error;
    EXPECT_FALSE(FluidRenderer::RenderLoop(parsed.score, "/nonexistent.sf2", stereo, error));
    EXPECT_NE(error.find("/nonexistent.sf2"), std::string::npos);
}

// A file the generator wrote may be rewritten; one a user put there in its place may not.
TEST(OutputLedger, KeepsFilesSomeoneReplaced) {
    const std::string ledgerPath = TempPath("ledger.txt");
    const std::string ours = TempPath("ours.wav");
    const std::string theirs = TempPath("theirs.wav");
    std::filesystem::remove(ledgerPath);
    std::ofstream(ours) << "generated";
    std::ofstream(theirs) << "generated";
    {
        OutputLedger ledger(ledgerPath, false);
        ledger.Record(ours);
        ledger.Record(theirs);
        ASSERT_TRUE(ledger.Save());
    }
    std::ofstream(theirs) << "the user's own sound";
    OutputLedger ledger(ledgerPath, false);
    EXPECT_TRUE(ledger.MayWrite(ours));
    EXPECT_FALSE(ledger.MayWrite(theirs));
    EXPECT_TRUE(ledger.MayWrite(TempPath("not-there-yet.wav")));
    EXPECT_TRUE(OutputLedger(ledgerPath, true).MayWrite(theirs));
    // Without any record, a file already in place is taken for a replacement.
    EXPECT_FALSE(OutputLedger(TempPath("no-ledger.txt"), false).MayWrite(ours));
    for (const std::string& path : {ledgerPath, ours, theirs}) {
        std::filesystem::remove(path);
    }
}

}  // namespace
