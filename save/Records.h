// The records the play scene keeps from game to game: the spell cards'
// counts, the score records of each mode and the stage each ship reached.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "play/ObjectList.h"
#include "save/ScoreFiles.h"

class CSpellData;

struct Records {
    // The value of `stageTable` for a cleared mode.
    static constexpr int kStageCleared = 6;

    Records();
    ~Records();

    // The cards' records in card order.
    ObjectList<CSpellData> spellData;
    // Data-file lines past the cards the name file gives, written back as they were read.
    std::vector<std::string> spellLinesWithoutCard;
    // Six score records per mode, place 0 best.
    std::array<scorefiles::Places, scorefiles::kModes> scoreTable;
    // Highest stage reached per mode (rows) and ship (columns).
    scorefiles::StageTable stageTable = scorefiles::DefaultStageTable();
    // A file that is there but could not be read is left alone for the rest of the run.
    std::array<bool, scorefiles::kModes> scoreFileKept{};
    bool stageFileKept = false;
};
