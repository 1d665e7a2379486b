// The records the play scene keeps from game to game: the spell cards'
// counts, the best score of each mode and the stage each ship reached.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "play/ObjectList.h"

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
    // The best score of each mode until the score files are read into full records.
    std::array<int, 5> bestScores{};
    // Highest stage reached per mode (rows) and ship (columns).
    std::array<std::array<int, 6>, 5> stageTable = {{{1, 1, 1, 1, 1, 1},
                                                     {1, 1, 1, 1, 1, 1},
                                                     {1, 1, 1, 1, 1, 1},
                                                     {1, 1, 1, 1, 1, 1},
                                                     {1, 1, 1, 1, 1, 1}}};
};
