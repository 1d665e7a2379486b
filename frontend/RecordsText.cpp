/*
 * Turns saved scores and spell-card records into the lines of text that the records screens draw.
 * Ship numbers go through one range check before they pick a name or a label, and the longer lines
 * are put together from those pieces and from formatted numbers. A card's line hides its name
 * while its met count is 0, and a null record gives the hidden form of the detail lines. Nothing
 * is kept between calls.
 */
#include "frontend/RecordsText.h"

#include <array>
#include <cstdio>

#include "save/CSpellData.h"
#include "save/Records.h"

namespace recordstext {
namespace {
constexpr std::array<const char*, kShipEntries> kOptionNames = {
    "広範囲", "誘導", "高威力", "幽霊", " ついせき ", "　こてい　", "----------"};
// The first letter of each heroine's name; ships 4 and 5 are never played.
constexpr std::array<const char*, kShipEntries> kShipLabels = {"ミ", "ア", "シ", "ユ",
                                                               "？", "？", "--"};
constexpr const char* kUnknown = "？？？？";
constexpr int kBaseShips = 3;
// A ship's entry of the counts line without its label: the colon and three digits.
constexpr const char* kBlankLabel = "　";
constexpr const char* kBlankCount = "    ";
constexpr const char* kGap = "  ";

// 0 to 5 pass unchanged, while -1, 7 or any other number outside the table becomes 6, the
// placeholder.
std::size_t Entry(int ship) {
    return static_cast<std::size_t>(ship >= 0 && ship < kShipEntries ? ship : kPlaceholderShip);
}

// Only numbers go through here, so the buffer always holds the whole text.
template <typename... Values>
std::string Format(const char* format, Values... values) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), format, values...);
    return text.data();
}

}  // namespace

const char* OptionName(int ship) {
    return kOptionNames[Entry(ship)];
}

const char* ShipLabel(int ship) {
    return kShipLabels[Entry(ship)];
}

std::string ScoreText(const scorefiles::ScoreEntry& entry) {
    // The stage field doubles as a marker, so a cleared game has no stage number to show. A score
    // of 12345 at stage 3 gives five spaces and then "12345(3)".
    if (entry.stage == Records::kStageCleared) {
        return Format("%10d(C)", entry.score);
    }
    return Format("%10d(%d)", entry.score, entry.stage);
}

std::string ShipLabelText(int ship) {
    return std::string("（") + ShipLabel(ship) + "）";
}

std::string CardLine(int number, const CSpellData& record) {
    return Format("%2d:", number) + (record.metTotal > 0 ? record.name : kUnknown);
}

std::string UserLine(const CSpellData* record) {
    return std::string("使用者:") + (record != nullptr ? record->text2 : kUnknown);
}

std::string CountsLine(const CSpellData* record, bool allShips) {
    const int ships = allShips ? CSpellData::kShips : kBaseShips;
    std::string line = "[";
    for (int ship = 0; ship < CSpellData::kShips; ++ship) {
        if (ship > 0) {
            line += kGap;
        }
        // A blank as wide as a real entry keeps the totals in the same column whether or not the
        // last ship is shown.
        if (ship >= ships) {
            line += std::string(kBlankLabel) + kBlankCount;
            continue;
        }
        const int captured =
            record != nullptr ? record->capturedByShip[static_cast<std::size_t>(ship)] : 0;
        // The count is padded to three places, so 7 captures read ":  7" after the label.
        line += ShipLabel(ship) + Format(":%3d", captured);
    }
    const int capturedTotal = record != nullptr ? record->capturedTotal : 0;
    const int metTotal = record != nullptr ? record->metTotal : 0;
    return line + kGap + Format("計:%3d", capturedTotal) + kGap + Format("挑:%3d", metTotal) + "]";
}

}  // namespace recordstext
