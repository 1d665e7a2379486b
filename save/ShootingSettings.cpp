// The play scene's settings and key configuration, kept in configData.dat.
#include <string>

#include "platform/Platform.h"
#include "play/CShooting.h"
#include "save/SaveFile.h"
#include "save/SettingsFile.h"

namespace {
constexpr const char* kUnwritableText = "WriteKeyFileOpen";
constexpr const char* kUnwritableCaption = "ERROR";
}  // namespace

void CShooting::LoadSettings() {
    // Starts with the default values, so an absent or unreadable file leaves a full set of
    // settings to copy below, without a message.
    settingsfile::Settings settings;
    std::string raw;
    if (savefile::Read(settingsfile::kFileName, raw) == savefile::ReadResult::Read) {
        settingsfile::ReadSettings(raw, settings);
    }
    keyConfig = settings.keyConfig;
    startLives = settings.startLives;
    startBombs = settings.startBombs;
    musicOff = settings.musicOff;
    volume = settings.volume;
    unlocked = settings.unlocked;
}

void CShooting::SaveSettings() {
    // Positional, so the order must match the members of Settings; the compiler would not notice
    // two swapped ints.
    const settingsfile::Settings settings = {keyConfig, startLives, startBombs,
                                             musicOff,  volume,     unlocked};
    // After a failed write the scene keeps the new values and the player is told.
    if (!savefile::Replace(settingsfile::kFileName, settingsfile::SettingsText(settings))) {
        ShowMessageBox(kUnwritableText, kUnwritableCaption, MessageBoxStyle::Ok);
    }
}
