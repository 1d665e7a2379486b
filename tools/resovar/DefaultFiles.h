// The fresh files Resovar writes, in the formats the game reads: the
// settings file in the game folder, the score, spell-card and stage files in
// its records folder.
#pragma once

#include <string>

namespace defaults {

constexpr const char* kSettingsFile = "configData.dat";
// The records folder must already be there: the tool writes into it but never makes it.
constexpr const char* kRecordsFolder = "TEXTDATA/";
// Modes 0-3; the game makes the fifth mode's file itself when it is missing.
constexpr int kScoreFiles = 4;
constexpr const char* kSpellFile = "SpellData.dat";
constexpr const char* kStageFile = "mstage.dat";

// Ten lines: the pad buttons of shot, bomb, slow, pause and skip, the lives and bombs a game
// starts with, music off, the sound-effect volume and the unlocked flag.
std::string SettingsText();
// "Score<mode>.dat".
std::string ScoreFileName(int mode);
// Six places from 100000 down to 50000, none of them made by a ship.
std::string ScoresText();
// Fifty lines of ten zero counts.
std::string SpellCountsText();
// Every ship at stage 1 in every mode.
std::string StageText();

}  // namespace defaults
