/*
 * Makes the game's music and sound effects and writes them into the game folder. Run builds one
 * job for each score and each effect recipe, asks the ledger which outputs may be written, and
 * lets several threads take jobs from a shared counter. A job renders its sound, brings it to its
 * target loudness, writes its own file and leaves either an error or a report line behind.
 * Printing and the ledger's updates wait until all threads have joined, so they need no lock.
 */
#include "AudioGenerator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "FluidRenderer.h"
#include "Loudness.h"
#include "MmlParser.h"
#include "NameHash.h"
#include "OutputLedger.h"
#include "PeakLimiter.h"
#include "SoundEffects.h"
#include "VorbisWriter.h"
#include "WavFile.h"

namespace audiogen {

namespace fs = std::filesystem;

namespace {

constexpr float kVorbisQuality = 0.4f;
constexpr int kStereo = 2;
constexpr int kMono = 1;
constexpr double kLoudnessTolerance = 0.1;
constexpr int kLevelPasses = 3;
constexpr const char* kLedgerName = ".audiogen-written";

// An unreadable file gives no value, which callers can tell from a file that is merely empty.
std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void Scale(std::vector<float>& samples, double db) {
    // Decibels here are of amplitude: 20 dB is a factor of 10, and -6 dB is about 0.5.
    const double gain = std::pow(10.0, db / 20.0);
    for (float& sample : samples) {
        sample = static_cast<float>(sample * gain);
    }
}

// Brings a sound to the target (integrated for music, loudest moment for effects) and keeps
// its peaks under the ceiling; a second pass makes up for what the limiter took away.
LoudnessFigures Level(std::vector<float>& samples, int channels, double target, bool momentary) {
    const double window =
        momentary ? AudioGenerator::kEffectWindowSeconds : Loudness::kMomentarySeconds;
    for (int pass = 0; pass < kLevelPasses; ++pass) {
        LoudnessFigures figures =
            Loudness::Measure(samples, channels, FluidRenderer::kSampleRate, window);
        double level = momentary ? figures.momentaryMax : figures.integrated;
        // Both conditions must hold. A sound at the right loudness whose peak is over the ceiling
        // still goes through the limiter below.
        if (std::abs(level - target) < kLoudnessTolerance &&
            figures.peak <= AudioGenerator::kCeiling) {
            return figures;
        }
        // A difference in loudness can be used directly as a gain in dB: a sound at -20 with a
        // target of -16 is raised by 4 dB.
        Scale(samples, target - level);
        // The limiter has to come after the gain, which may have pushed peaks over the ceiling. It
        // can lower the loudness again, so the next pass measures anew.
        PeakLimiter::Apply(samples, channels, FluidRenderer::kSampleRate, AudioGenerator::kCeiling);
    }
    // The last pass changed the samples after measuring them, so the figures are taken again. The
    // sound is accepted as it is now, even if it is still off the target.
    return Loudness::Measure(samples, channels, FluidRenderer::kSampleRate, window);
}

std::string Figures(const std::string& name, const LoudnessFigures& figures, double seconds) {
    char line[160];
    // The line is cut to fit the buffer if a name is very long. A silent sound has a peak of 0,
    // which has no logarithm, so it is raised to 1e-9 and shows as -180 dBFS.
    std::snprintf(line, sizeof(line),
                  "%-20s %7.2f s  integrated %6.2f LUFS  momentary max %6.2f LUFS  peak %6.2f dBFS",
                  name.c_str(), seconds, figures.integrated, figures.momentaryMax,
                  20.0 * std::log10(std::max(figures.peak, 1e-9)));
    return line;
}

}  // namespace

bool AudioGenerator::Run() {
    std::vector<Job> jobs;
    std::vector<fs::path> scores;
    std::error_code code;
    for (const auto& entry : fs::directory_iterator(options_.musicDir, code)) {
        if (entry.path().extension() == ".mml") {
            scores.push_back(entry.path());
        }
    }
    // If the folder cannot be opened, the loop above runs zero times and the error is found here.
    // A folder without scores is no error, and the effects are still made.
    if (code) {
        std::fprintf(stderr, "zentari_audiogen: cannot read %s\n", options_.musicDir.c_str());
        return false;
    }
    // A directory is listed in no particular order; sorting gives jobs, messages and the report
    // the same order on every run.
    std::sort(scores.begin(), scores.end());
    const fs::path music = fs::path(options_.gameDir) / "MSCDATA";
    const fs::path effects = fs::path(options_.gameDir) / "WAVDATA";
    // Tracks first: they take longest, so the effects fill in around them.
    for (const fs::path& score : scores) {
        Job& job = jobs.emplace_back();
        job.name = score.stem().string();
        job.music = true;
        job.output = (music / (job.name + ".ogg")).string();
    }
    for (size_t i = 0; i < SoundEffects::Table().size(); ++i) {
        Job& job = jobs.emplace_back();
        job.name = SoundEffects::Table()[i].file;
        job.effect = i;
        job.output = (effects / job.name).string();
    }
    fs::create_directories(music, code);
    fs::create_directories(effects, code);
    // The record lives beside the files it describes, so the two are only ever removed together.
    OutputLedger ledger((fs::path(options_.gameDir) / kLedgerName).string(), options_.force);
    for (Job& job : jobs) {
        // The ledger is asked before the threads start, so they only read this flag. A kept job is
        // not rendered at all, and its file stays untouched.
        job.kept = !ledger.MayWrite(job.output);
    }

    std::atomic<size_t> next = 0;
    auto work = [&] {
        // The atomic counter gives each index to one thread, so no two threads work on the same
        // Job. The list must not grow from here on, since the threads hold references into it.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            if (!jobs[i].kept) {
                RunJob(jobs[i]);
            }
        }
    };
    std::vector<std::thread> workers;
    // Counting starts at 1 because the calling thread works too: with 4 jobs, three threads are
    // started beside it. With 1, 0 or a negative number it does all the work alone.
    for (int i = 1; i < std::max(1, options_.jobs); ++i) {
        workers.emplace_back(work);
    }
    work();
    for (std::thread& worker : workers) {
        worker.join();
    }

    bool ok = true;
    std::string report;
    // Results are gathered in list order, not in the order the threads finished. A failed job does
    // not stop the others, but it makes Run return false, and its output is not recorded in the
    // ledger.
    for (const Job& job : jobs) {
        if (!job.error.empty()) {
            std::fprintf(stderr, "zentari_audiogen: %s\n", job.error.c_str());
            ok = false;
        } else if (job.kept) {
            std::printf("zentari_audiogen: keeping the replaced %s\n", job.output.c_str());
        } else {
            ledger.Record(job.output);
            report += job.report + "\n";
        }
    }
    if (!options_.reportPath.empty()) {
        std::ofstream(options_.reportPath) << report;
    }
    // Save stands first so that it runs even when a job failed; the other way round, the files
    // that were written would go unrecorded.
    return ledger.Save() && ok;
}

void AudioGenerator::RunJob(Job& job) const {
    if (job.music) {
        MakeTrack(job);
    } else {
        MakeEffect(job);
    }
}

void AudioGenerator::MakeTrack(Job& job) const {
    const fs::path folder(options_.musicDir);
    const std::string file = job.name + ".mml";
    auto text = ReadText(folder / file);
    if (!text) {
        job.error = "cannot read " + (folder / file).string();
        return;
    }
    // Included names are looked up in the music folder, and one that cannot be read reaches the
    // parser as no value.
    IncludeLoader loader = [&folder](const std::string& name) { return ReadText(folder / name); };
    MmlResult parsed = MmlParser::Parse(*text, file, loader);
    if (!parsed.Ok()) {
        job.error = parsed.error;
        return;
    }
    const double seconds = parsed.score.LengthSeconds();
    // The length is checked before rendering, so a score that is too short or too long costs no
    // synthesis time. Lengths exactly on a limit pass.
    if (seconds < kMinTrackSeconds || seconds > kMaxTrackSeconds) {
        job.error = file + ": lasts " + std::to_string(seconds) + " s, not 60 to 120";
        return;
    }
    std::vector<float> stereo;
    // The renderer fills in the job's error itself, so there is nothing to add when it fails.
    if (!FluidRenderer::RenderLoop(parsed.score, options_.soundFont, stereo, job.error)) {
        return;
    }
    LoudnessFigures figures = Level(stereo, kStereo, kMusicLufs, false);
    const std::string title = parsed.score.title.empty() ? job.name : parsed.score.title;
    // The number made from the name depends on neither the thread nor the place in the job list.
    if (!VorbisWriter::Write(job.output, stereo, kStereo, FluidRenderer::kSampleRate,
                             kVorbisQuality, static_cast<int32_t>(NameHash(job.name) >> 1),
                             title)) {
        job.error = "cannot write " + job.output;
        return;
    }
    job.report = Figures(job.name + ".ogg", figures, seconds);
}

void AudioGenerator::MakeEffect(Job& job) const {
    const SfxRecipe& recipe = SoundEffects::Table()[job.effect];
    std::vector<float> mono = SoundEffects::Render(recipe, FluidRenderer::kSampleRate);
    // The recipe's trim moves the target: with a trim of -3 the effect ends up 3 dB below the
    // common level. Effects are judged by their loudest moment, not by the average that music
    // uses.
    LoudnessFigures figures = Level(mono, kMono, kEffectLufs + recipe.trimDb, true);
    if (!WavFile::Write(job.output, mono, kMono, FluidRenderer::kSampleRate)) {
        job.error = "cannot write " + job.output;
        return;
    }
    // With one channel, the number of samples divided by the rate is the length in seconds.
    job.report = Figures(recipe.file, figures,
                         static_cast<double>(mono.size()) / FluidRenderer::kSampleRate);
}

}  // namespace audiogen
