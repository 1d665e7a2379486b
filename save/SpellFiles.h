// The two spell-card files. The name file holds four scrambled text lines a
// card (name first), empty lines skipped; the data file one line of ten
// counts a card: met and captured in all, met by ships 0-3, captured by
// ships 0-3, each followed by a space.
#pragma once

#include <string>
#include <vector>

#include "play/ObjectList.h"
#include "save/CSpellData.h"

namespace spellfiles {

constexpr const char* kNameFile = "SpellName.dat";
constexpr const char* kDataFile = "SpellData.dat";
constexpr int kMaxRecords = 20;
// Longer lines are cut here (at a character boundary).
constexpr std::size_t kMaxLineBytes = 254;

// Appends the cards of a name file's raw bytes to `records`, numbered from 0,
// at most 20. A group cut short by the end of the file is still a card.
void AppendCards(const std::string& raw, ObjectList<CSpellData>& records);
// The first 20 lines of a data file, each cut to 254 bytes.
std::vector<std::string> DataLines(const std::string& raw);
// Stores the counts `line` gives, in file order up to the first that does not
// read as a number, each capped at 999; the others stay as they are.
void ReadCounts(const std::string& line, CSpellData& record);
// The data-file line of `record`, line feed included.
std::string CountsLine(const CSpellData& record);

}  // namespace spellfiles
