// configData.dat, in the working directory: ten lines of one decimal number
// each, in this order: the pad slots of shot, bomb, slow, pause and skip,
// start lives, start bombs, the music-off flag, the sound-effect volume and
// the unlocked flag. Written with LF line ends by the game and by Resovar.
#pragma once

#include <string>

#include "app/KeyConfig.h"

namespace settingsfile {

constexpr const char* kFileName = "configData.dat";
constexpr std::size_t kLines = 10;
constexpr int kMinLives = 1;
constexpr int kMaxLives = 5;
constexpr int kMaxBombs = 3;
constexpr int kMaxVolume = 100;
// What restoring the defaults sets the volume to, and what Resovar writes.
constexpr int kRestoredVolume = 80;

// The values without a file; a line that cannot be used keeps its value.
struct Settings {
    KeyConfig keyConfig = kDefaultKeyConfig;
    int startLives = 3;
    int startBombs = 3;
    int musicOff = 0;
    int volume = kMaxVolume;
    int unlocked = 0;

    bool operator==(const Settings&) const = default;
};

// True for the slot of one of the ten pad buttons.
bool IsButtonSlot(long slot);
// Stores into `settings` what the first ten lines of `raw` give: a line whose
// first word is not a decimal number changes nothing, a number out of its
// line's range sets that line's default, and key slots that are not then five
// different button slots give way to the whole default key configuration.
void ReadSettings(const std::string& raw, Settings& settings);
std::string SettingsText(const Settings& settings);

}  // namespace settingsfile
