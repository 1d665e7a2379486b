#pragma once

#include <string>
#include <vector>

namespace audiogen {

struct GeneratorOptions {
    std::string musicDir;
    // The game folder: effects go to WAVDATA/, tracks to MSCDATA/.
    std::string gameDir;
    std::string soundFont;
    // Where the loudness figures are written (nothing when empty).
    std::string reportPath;
    // Overwrite files even where someone replaced them.
    bool force = false;
    int jobs = 1;
};

// Writes every sound effect and every track of the music folder, spread over worker threads.
class AudioGenerator {
  public:
    // Loudness every track is brought to, and that of the loudest 100 ms of every effect.
    static constexpr double kMusicLufs = -16.0;
    static constexpr double kEffectLufs = -15.0;
    static constexpr double kEffectWindowSeconds = 0.1;
    static constexpr double kCeiling = 0.891;  // -1 dBFS
    static constexpr double kMinTrackSeconds = 60.0;
    static constexpr double kMaxTrackSeconds = 120.0;

    explicit AudioGenerator(GeneratorOptions options) : options_(std::move(options)) {}

    // False if any file failed; the reasons are printed to stderr.
    bool Run();

  private:
    struct Job {
        std::string name;
        bool music = false;
        size_t effect = 0;
        std::string output;
        bool kept = false;
        std::string report;
        std::string error;
    };

    void RunJob(Job& job) const;
    void MakeTrack(Job& job) const;
    void MakeEffect(Job& job) const;

    GeneratorOptions options_;
};

}  // namespace audiogen
