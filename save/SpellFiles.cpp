/*
 * Converts the two spell-card files between raw bytes and card records. Name data is unscrambled,
 * split, stripped of empty lines and grouped by four into new records appended to the caller's
 * list. Count data is split into lines by DataLines, and the caller passes each to ReadCounts with
 * the record it belongs to. ReadCounts and CountsLine both go through InFileOrder, so reading and
 * writing cannot drift apart.
 */
#include "save/SpellFiles.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <utility>

#include "script/TextScramble.h"

namespace spellfiles {
namespace {
constexpr int kTextLines = 4;
constexpr int kCounts = 10;

void CutLine(std::string& line) {
    if (line.size() <= kMaxLineBytes) {
        return;
    }
    // In UTF-8 a byte of the form 10xxxxxx continues a character. If the first byte to be dropped
    // is one, the cut moves back to that character's lead byte: a three-byte character at 252 to
    // 254 is dropped whole and 252 bytes remain.
    std::size_t end = kMaxLineBytes;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) {
        --end;
    }
    line.resize(end);
}

// The lines of `raw`: a line feed ends one, and text after the last line feed is a line too.
std::vector<std::string> SplitLines(const std::string& raw) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A line feed at the very end adds no empty line, but empty lines in between are returned.
    while (start < raw.size()) {
        std::size_t end = raw.find(textscramble::kLineFeed, start);
        if (end == std::string::npos) {
            end = raw.size();
        }
        lines.push_back(raw.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Pointers to the counts of `record` (const or not), in file order.
template <typename Record>
std::array<decltype(&std::declval<Record&>().metTotal), kCounts> InFileOrder(Record& record) {
    // This order is the file format. The element type follows the constness of the record: int*
    // for reading, const int* for writing.
    return {&record.metTotal,          &record.capturedTotal,     &record.metByShip[0],
            &record.metByShip[1],      &record.metByShip[2],      &record.metByShip[3],
            &record.capturedByShip[0], &record.capturedByShip[1], &record.capturedByShip[2],
            &record.capturedByShip[3]};
}
}  // namespace

void AppendCards(const std::string& raw, ObjectList<CSpellData>& records) {
    std::vector<std::string> texts;
    for (std::string& line : SplitLines(textscramble::Unscramble(raw))) {
        // Dropped before grouping, so a blank line between cards does not shift the texts that
        // follow.
        if (!line.empty()) {
            CutLine(line);
            texts.push_back(std::move(line));
        }
    }
    // A last group cut short by the end of the file gets empty lines.
    texts.resize((texts.size() + kTextLines - 1) / kTextLines * kTextLines);
    // Six texts were rounded up to (6 + 3) / 4 * 4 = 8, which makes two cards, the second with two
    // empty texts.
    const int cards = std::min(static_cast<int>(texts.size()) / kTextLines, kMaxRecords);
    for (int card = 0; card < cards; ++card) {
        const auto first = texts.begin() + card * kTextLines;
        auto* record = new CSpellData(card, first[0]);
        record->text2 = first[1];
        record->text3 = first[2];
        record->text4 = first[3];
        records.Append(record);
    }
}

std::vector<std::string> DataLines(const std::string& raw) {
    // Empty lines stay in, unlike in AppendCards, because a line's position decides which card it
    // belongs to.
    std::vector<std::string> lines = SplitLines(raw);
    if (lines.size() > static_cast<std::size_t>(kMaxRecords)) {
        lines.resize(kMaxRecords);
    }
    for (std::string& line : lines) {
        CutLine(line);
    }
    return lines;
}

void ReadCounts(const std::string& line, CSpellData& record) {
    const char* position = line.c_str();
    // "12 5 x" sets metTotal to 12 and capturedTotal to 5, then returns with the other eight
    // counts untouched.
    for (int* count : InFileOrder(record)) {
        char* end = nullptr;
        const long value = std::strtol(position, &end, 10);
        if (end == position) {
            return;
        }
        position = end;
        *count = static_cast<int>(std::clamp<long>(value, INT_MIN, CSpellData::kCountCap));
    }
}

std::string CountsLine(const CSpellData& record) {
    std::string line;
    for (const int* count : InFileOrder(record)) {
        line += std::to_string(*count);
        line += ' ';
    }
    line += '\n';
    return line;
}

}  // namespace spellfiles
