// The score files, one a mode, and the stage-progress file. A score file
// holds six lines "score stage ship shipCopy date", place 0 first; the stage
// file six lines of four numbers, line i holding ship i's stage in modes 0-3.
// Readers accept LF, CR LF and lone CR line ends, read at most six lines of
// at most 254 bytes each (the rest of a longer line is skipped) and store
// only the fields a line gives; writers end their lines with LF.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <string>

namespace scorefiles {

constexpr int kModes = 5;
constexpr int kPlaces = 6;
// Ship columns of the stage table; columns 4 and 5 are never played.
constexpr int kShipColumns = 6;
// Modes with a line of the stage file.
constexpr int kStageFileModes = 4;
// Longer dates in a hand-edited file are cut.
constexpr std::size_t kMaxDateBytes = 9;
constexpr const char* kNoDate = "--/--";
constexpr const char* kStageFile = "mstage.dat";
// The ship value of a default entry, which no ship has.
constexpr int kNoShip = 6;

struct ScoreEntry {
    std::int32_t score = 0;
    // 1-5, or 6 for a cleared game.
    int stage = 1;
    int ship = kNoShip;
    int shipCopy = kNoShip;
    std::string date = kNoDate;
};

using Places = std::array<ScoreEntry, kPlaces>;
using StageTable = std::array<std::array<int, kShipColumns>, kModes>;

// The entries of a mode without a file: 100000 down to 50000.
Places DefaultPlaces();
// Stage 1 for every mode and ship.
StageTable DefaultStageTable();
// "Score<mode>.dat".
std::string ScoreFileName(int mode);

// Stores into `places` what the lines of `raw` give; the fields and places it
// does not give keep their values. A line without a date takes the one before.
void ReadScores(const std::string& raw, Places& places);
std::string ScoresText(const Places& places);
// Stores into rows 0-3 of `table` what the lines of `raw` give.
void ReadStageProgress(const std::string& raw, StageTable& table);
std::string StageProgressText(const StageTable& table);
// "MM/DD" of `day`.
std::string DateText(const std::tm& day);

}  // namespace scorefiles
