/*
 * Builds the text of each default file in memory, with one newline-ended line per entry; nothing
 * here touches the disk. The tables and counts below fix the order and number of lines.
 */
#include "DefaultFiles.h"

#include <array>

namespace defaults {
namespace {
constexpr std::array<int, 10> kSettings = {34, 32, 9, 27, 12, 3, 3, 0, 80, 0};
constexpr std::array<long, 6> kScores = {100000, 90000, 80000, 70000, 60000, 50000};
// Stage 1, no ship, the ship copy the tool has always written, no date.
constexpr const char* kPlaceRest = " 1 6 4 --/--\n";
constexpr int kSpellLines = 50;
constexpr int kCountsPerLine = 10;
constexpr int kStageLines = 6;
constexpr const char* kStageLine = "1 1 1 1\n";
}  // namespace

std::string SettingsText() {
    std::string text;
    for (int value : kSettings) {
        text += std::to_string(value) + "\n";
    }
    return text;
}

std::string ScoreFileName(int mode) {
    return "Score" + std::to_string(mode) + ".dat";
}

std::string ScoresText() {
    std::string text;
    for (long score : kScores) {
        // The suffix starts with a space, so the first line reads `100000 1 6 4 --/--`.
        text += std::to_string(score) + kPlaceRest;
    }
    return text;
}

// Builds one line and repeats it. Every zero is followed by a space, including the last before the
// newline.
std::string SpellCountsText() {
    std::string line;
    for (int count = 0; count < kCountsPerLine; ++count) {
        line += "0 ";
    }
    line += "\n";
    std::string text;
    for (int n = 0; n < kSpellLines; ++n) {
        text += line;
    }
    return text;
}

std::string StageText() {
    std::string text;
    for (int n = 0; n < kStageLines; ++n) {
        text += kStageLine;
    }
    return text;
}

}  // namespace defaults
