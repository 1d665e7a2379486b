// libFuzzer target for the configData.dat reader: whatever the file holds,
// every setting ends in its range with five different pad buttons, and what
// is written back reads back to the same settings. Built only with
// ZENTARI_FUZZ (clang).
//   UBSAN_OPTIONS=halt_on_error=1 SettingsFileFuzz -artifact_prefix=$PWD/ -max_total_time=600
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "save/SettingsFile.h"

namespace {
bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string raw(reinterpret_cast<const char*>(data), size);
    settingsfile::Settings settings;
    settingsfile::ReadSettings(raw, settings);

    KeyConfig sorted = settings.keyConfig;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end() ||
        !std::all_of(sorted.begin(), sorted.end(), settingsfile::IsButtonSlot)) {
        std::abort();
    }
    if (!InRange(settings.startLives, settingsfile::kMinLives, settingsfile::kMaxLives) ||
        !InRange(settings.startBombs, 0, settingsfile::kMaxBombs) ||
        !InRange(settings.musicOff, 0, 1) ||
        !InRange(settings.volume, 0, settingsfile::kMaxVolume) ||
        !InRange(settings.unlocked, 0, 1)) {
        std::abort();
    }

    const std::string written = settingsfile::SettingsText(settings);
    settingsfile::Settings reread;
    reread.startLives = settingsfile::kMaxLives;
    settingsfile::ReadSettings(written, reread);
    if (!(reread == settings)) {
        std::abort();
    }
    return 0;
}
