// zentari_audiogen: writes the game's sound effects (WAVDATA/) and music (MSCDATA/).
//
//   zentari_audiogen --music DIR --game DIR [--soundfont SF2] [--jobs N] [--report FILE]
//                    [--stamp FILE] [--force]
//
// The stamp is written after a successful run, for the build. A file found changed in the game
// folder since the generator wrote it is the user's own replacement and is kept (--force
// overwrites it).
//   zentari_audiogen --picture SOUND.wav|SOUND.ogg OUT.png [--seam]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "AudioGenerator.h"
#include "AudioPicture.h"
#include "OggReader.h"
#include "WavFile.h"

namespace {

constexpr int kMaxJobs = 8;
constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

int Usage() {
    std::fprintf(stderr,
                 "usage: zentari_audiogen --music DIR --game DIR [--soundfont SF2] [--jobs N]\n"
                 "                        [--report FILE] [--stamp FILE] [--force]\n"
                 "       zentari_audiogen --picture SOUND.wav|SOUND.ogg OUT.png [--seam]\n");
    return 2;
}

int Picture(const std::string& in, const std::string& out, bool seam) {
    audiogen::AudioClip clip;
    bool ogg = in.size() > 4 && in.compare(in.size() - 4, 4, ".ogg") == 0;
    bool read = ogg ? audiogen::OggReader::Read(in, clip) : audiogen::WavFile::Read(in, clip);
    if (!read) {
        std::fprintf(stderr, "zentari_audiogen: cannot decode %s\n", in.c_str());
        return 1;
    }
    if (!audiogen::AudioPicture::Write(clip, out, seam)) {
        std::fprintf(stderr, "zentari_audiogen: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    audiogen::GeneratorOptions options;
    std::string stamp;
    options.soundFont = kDefaultSoundFont;
    options.jobs = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxJobs);
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--picture" && i + 2 < argc) {
            bool seam = i + 3 < argc && std::string(argv[i + 3]) == "--seam";
            return Picture(argv[i + 1], argv[i + 2], seam);
        } else if (arg == "--music" && hasValue) {
            options.musicDir = argv[++i];
        } else if (arg == "--game" && hasValue) {
            options.gameDir = argv[++i];
        } else if (arg == "--soundfont" && hasValue) {
            options.soundFont = argv[++i];
        } else if (arg == "--report" && hasValue) {
            options.reportPath = argv[++i];
        } else if (arg == "--stamp" && hasValue) {
            stamp = argv[++i];
        } else if (arg == "--force") {
            options.force = true;
        } else if (arg == "--jobs" && hasValue) {
            options.jobs = std::clamp(std::atoi(argv[++i]), 1, kMaxJobs);
        } else {
            return Usage();
        }
    }
    if (options.musicDir.empty() || options.gameDir.empty()) {
        return Usage();
    }
    if (!audiogen::AudioGenerator(options).Run()) {
        return 1;
    }
    if (!stamp.empty()) {
        std::ofstream(stamp) << "audio generated\n";
    }
    return 0;
}
