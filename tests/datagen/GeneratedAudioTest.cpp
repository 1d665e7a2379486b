/*
 * Measures the built sound effects and music in the game folder and holds them to shared limits of
 * rate, length, loudness and peak. The manifest decides which files are looked for. Effects are
 * read one by one, and their levels are gathered first because each is judged against the median
 * of the set. Music is decoded once into a static map that the music tests share and only read. A
 * track that fails to decode is left out of that map, so its absence shows only in the test that
 * walks the manifest again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/datagen/audio/AudioClip.h"
#include "tools/datagen/audio/Loudness.h"
#include "tools/datagen/audio/OggReader.h"
#include "tools/datagen/audio/WavFile.h"

namespace {

using namespace audiogen;

constexpr int kRate = 44100;
constexpr double kMinSeconds = 60.0;
constexpr double kMaxSeconds = 120.0;
constexpr double kTrackSpreadDb = 2.0;
// Effects are judged over their loudest 100 ms; the quietest by design (the player's shot,
// heard ten times a second) may sit this far from the middle of the set.
constexpr double kEffectWindowSeconds = 0.1;
constexpr double kEffectFromMedianDb = 4.0;
constexpr double kSilentWindowSeconds = 0.5;
constexpr double kSilentDb = -60.0;

// The manifest's paths in one folder of the game ("WAVDATA/", "MSCDATA/").
std::vector<std::string> ManifestFiles(const std::string& folder) {
    std::ifstream manifest(std::string(ZENTARI_DATA_SOURCE) + "/manifest.txt");
    std::vector<std::string> files;
    std::string line;
    while (std::getline(manifest, line)) {
        std::istringstream words(line);
        std::string path;
        // Only the first word of a line is the path; whatever follows it is ignored, and a blank
        // line leaves the path empty.
        words >> path;
        if (!path.empty() && path[0] != '#' && path.starts_with(folder)) {
            files.push_back(path);
        }
    }
    return files;
}

std::string InGame(const std::string& path) {
    return std::string(ZENTARI_GAME_FOLDER) + "/" + path;
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty. An even
// count gives the upper of the two middle values: for 1, 2, 3, 4 the index is 2 and the result 3.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Decodes every track once for the whole suite.
class GeneratedMusic : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const std::string& path : ManifestFiles("MSCDATA/")) {
            AudioClip clip;
            if (OggReader::Read(InGame(path), clip)) {
                tracks_[path] = std::move(clip);
            }
        }
    }
    // Two minutes of stereo are about 10.6 million samples, so the tracks are dropped as soon as
    // the suite ends.
    static void TearDownTestSuite() { tracks_.clear(); }

    static std::map<std::string, AudioClip> tracks_;
};

std::map<std::string, AudioClip> GeneratedMusic::tracks_;

TEST(GeneratedEffects, EveryEffectIsAPlayableWavOfMatchedLoudness) {
    const std::vector<std::string> effects = ManifestFiles("WAVDATA/");
    ASSERT_GE(effects.size(), 23u) << "manifest lists too few sound effects";
    std::map<std::string, double> loudness;
    for (const std::string& path : effects) {
        AudioClip clip;
        ASSERT_TRUE(WavFile::Read(InGame(path), clip)) << path << " missing or not 16-bit PCM";
        EXPECT_EQ(clip.sampleRate, kRate) << path;
        EXPECT_GT(clip.Seconds(), 0.02) << path;
        EXPECT_LT(clip.Seconds(), 5.0) << path;
        LoudnessFigures figures =
            Loudness::Measure(clip.samples, clip.channels, clip.sampleRate, kEffectWindowSeconds);
        // Full scale is 32767/32767: anything there was clipped.
        EXPECT_LT(figures.peak, 0.999) << path;
        loudness[path] = figures.momentaryMax;
    }
    std::vector<double> levels;
    for (const auto& [path, level] : loudness) {
        levels.push_back(level);
    }
    const double median = Median(levels);
    for (const auto& [path, level] : loudness) {
        EXPECT_NEAR(level, median, kEffectFromMedianDb) << path;
    }
}

TEST_F(GeneratedMusic, EveryTrackDecodesAtTheRightRateAndLength) {
    const std::vector<std::string> paths = ManifestFiles("MSCDATA/");
    ASSERT_GE(paths.size(), 18u) << "manifest lists too few tracks";
    for (const std::string& path : paths) {
        auto track = tracks_.find(path);
        // Must stop the test here, since the checks below dereference the iterator.
        ASSERT_NE(track, tracks_.end()) << path << " missing or not Ogg Vorbis";
        EXPECT_EQ(track->second.sampleRate, kRate) << path;
        EXPECT_EQ(track->second.channels, 2) << path;
        EXPECT_GE(track->second.Seconds(), kMinSeconds) << path;
        EXPECT_LE(track->second.Seconds(), kMaxSeconds) << path;
    }
}

TEST_F(GeneratedMusic, TracksShareOneLoudnessAndNeverClip) {
    ASSERT_FALSE(tracks_.empty());
    // Both start beyond the expected range, so the first track replaces them as long as its
    // loudness lies between -200 and 0.
    double quietest = 0.0;
    double loudest = -200.0;
    for (const auto& [path, clip] : tracks_) {
        LoudnessFigures figures = Loudness::Measure(clip.samples, clip.channels, clip.sampleRate);
        quietest = std::min(quietest, figures.integrated);
        loudest = std::max(loudest, figures.integrated);
        EXPECT_LT(figures.peak, 1.0) << path;
    }
    EXPECT_LE(loudest - quietest, kTrackSpreadDb)
        << "loudest " << loudest << " LUFS, quietest " << quietest << " LUFS";
}

// A track plays in a loop for as long as the stage lasts: no dead air inside it, and no click
// where its end runs back into its start.
TEST_F(GeneratedMusic, TracksHaveNoSilentGapAndASmoothLoopSeam) {
    ASSERT_FALSE(tracks_.empty());
    const size_t window = static_cast<size_t>(kSilentWindowSeconds * kRate);
    for (const auto& [path, clip] : tracks_) {
        const size_t frames = clip.Frames();
        for (size_t start = 0; start + window <= frames; start += window) {
            double sum = 0.0;
            // Samples are interleaved in pairs, so frame n starts at index 2n; this holds for
            // stereo tracks only.
            for (size_t i = start * 2; i < (start + window) * 2; ++i) {
                sum += double(clip.samples[i]) * clip.samples[i];
            }
            // Level of the mean square over both channels. The limit of -60 dB is a mean square of
            // 1e-6, and the tiny addend makes pure silence read -200 dB instead of minus infinity.
            double db = 10.0 * std::log10(sum / (2.0 * window) + 1e-20);
            ASSERT_GT(db, kSilentDb) << path << " is silent at " << double(start) / kRate << " s";
        }
        // The step across the seam is no larger than the steps the music itself takes.
        std::vector<double> steps;
        for (size_t i = 1; i < frames; ++i) {
            steps.push_back(std::abs(clip.samples[2 * i] - clip.samples[2 * i - 2]));
        }
        // Takes the 99.9th percentile, not the maximum, so that a few clicks inside a track cannot
        // raise the limit. A track of 60 s has 2645999 steps; the one at index 2643353 is used,
        // with 2645 at or above it.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        const double usual = steps[steps.size() * 999 / 1000];
        for (int c = 0; c < 2; ++c) {
            double seam = std::abs(clip.samples[c] - clip.samples[2 * (frames - 1) + c]);
            EXPECT_LE(seam, usual) << path << " channel " << c;
        }
    }
}

}  // namespace
