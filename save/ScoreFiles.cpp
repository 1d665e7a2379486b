/*
 * Turns score and stage-progress tables into text and back without touching the disk. The readers
 * overlay a table the caller has already filled, so defaults go in first and whatever the text
 * lacks survives. They walk each line with a cursor that moves past a number only once it has been
 * read, and the first missing field ends the line. The writers produce the same field order that
 * the readers expect.
 */
#include "save/ScoreFiles.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "save/SaveFile.h"

namespace scorefiles {
namespace {
constexpr std::array<std::int32_t, kPlaces> kDefaultScores = {100000, 90000, 80000,
                                                              70000,  60000, 50000};

// The decimal number at `position`, clamped to [low, high]; false when none is there.
template <typename Number>
bool NextNumber(const char*& position, Number& number, long low, long high) {
    // strtol skips leading white space and stops at the ends of long on overflow; the clamp below
    // then makes the narrowing cast keep the value.
    char* end = nullptr;
    const long value = std::strtol(position, &end, 10);
    if (end == position) {
        return false;
    }
    position = end;
    number = static_cast<Number>(std::clamp(value, low, high));
    return true;
}

bool NextInt(const char*& position, int& number) {
    return NextNumber(position, number, INT_MIN, INT_MAX);
}

bool IsSpace(char c) {
    // isspace is undefined for negative values, which a plain char can hold for bytes from 0x80
    // up.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The next word at `position`, cut to the longest date; empty when none is there.
std::string NextWord(const char* position) {
    while (IsSpace(*position)) {
        ++position;
    }
    const char* end = position;
    while (*end != '\0' && !IsSpace(*end)) {
        ++end;
    }
    // "12/31/2024" has ten bytes and comes out as "12/31/202".
    return std::string(position, std::min(static_cast<std::size_t>(end - position), kMaxDateBytes));
}

// The fields in file order up to the first that is not there; the date goes to `date`.
void ReadEntry(const std::string& line, ScoreEntry& entry, std::string& date) {
    const char* position = line.c_str();
    if (!NextNumber(position, entry.score, INT32_MIN, INT32_MAX)) {
        return;
    }
    // The order of this list is the order in the file. "5000 3" sets the score and the stage, then
    // returns with both ship fields and the date as they were.
    for (int* field : {&entry.stage, &entry.ship, &entry.shipCopy}) {
        if (!NextInt(position, *field)) {
            return;
        }
    }
    if (std::string word = NextWord(position); !word.empty()) {
        date = std::move(word);
    }
}
}  // namespace

Places DefaultPlaces() {
    Places places;
    for (int place = 0; place < kPlaces; ++place) {
        places[static_cast<std::size_t>(place)].score =
            kDefaultScores[static_cast<std::size_t>(place)];
    }
    return places;
}

StageTable DefaultStageTable() {
    StageTable table;
    for (auto& row : table) {
        row.fill(1);
    }
    return table;
}

std::string ScoreFileName(int mode) {
    return "Score" + std::to_string(mode) + ".dat";
}

void ReadScores(const std::string& raw, Places& places) {
    // Lives outside the loop so that a date carries over to later lines without one; until a line
    // gives a date, entries get "--/--", whatever they held before.
    std::string date = kNoDate;
    auto entry = places.begin();
    for (const std::string& line : savefile::FirstLines(raw, kPlaces)) {
        // FirstLines returns at most kPlaces lines, so the iterator is not dereferenced past the
        // last place.
        ReadEntry(line, *entry, date);
        entry->date = date;
        ++entry;
    }
}

std::string ScoresText(const Places& places) {
    std::string text;
    for (const ScoreEntry& entry : places) {
        // An untouched first default place gives "100000 1 6 6 --/--".
        text += std::to_string(entry.score) + ' ' + std::to_string(entry.stage) + ' ' +
                std::to_string(entry.ship) + ' ' + std::to_string(entry.shipCopy) + ' ' +
                entry.date + '\n';
    }
    return text;
}

void ReadStageProgress(const std::string& raw, StageTable& table) {
    std::size_t ship = 0;
    for (const std::string& line : savefile::FirstLines(raw, kShipColumns)) {
        const char* position = line.c_str();
        for (int mode = 0; mode < kStageFileModes; ++mode) {
            if (!NextInt(position, table[static_cast<std::size_t>(mode)][ship])) {
                break;
            }
        }
        // Counts even a blank or broken line, so the lines after it still reach their own ships.
        ++ship;
    }
}

std::string StageProgressText(const StageTable& table) {
    std::string text;
    for (std::size_t ship = 0; ship < kShipColumns; ++ship) {
        // The last row of the table, mode 4, has no number in the file and is not saved.
        for (int mode = 0; mode < kStageFileModes; ++mode) {
            text += std::to_string(table[static_cast<std::size_t>(mode)][ship]);
            text += mode + 1 < kStageFileModes ? ' ' : '\n';
        }
    }
    return text;
}

std::string DateText(const std::tm& day) {
    std::array<char, 32> text{};
    // tm_mon counts from 0, so month 0 and day 5 give "01/05".
    std::snprintf(text.data(), text.size(), "%02d/%02d", day.tm_mon + 1, day.tm_mday);
    return text.data();
}

}  // namespace scorefiles
