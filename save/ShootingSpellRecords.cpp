// The play scene's spell-card files: the card texts it shows and the counts
// it keeps from game to game.
#include <algorithm>
#include <string>

#include "platform/Platform.h"
#include "play/CShooting.h"
#include "save/Records.h"
#include "save/SaveFile.h"
#include "save/SpellFiles.h"

namespace {
constexpr const char* kNamesMissing = "スペルデータの読み込み失敗";
constexpr const char* kDataUnwritable = "スペルデータの書き込み失敗";
constexpr const char* kErrorCaption = "エラー";

std::string InFolder(const char* name) {
    return std::string(savefile::kFolder) + name;
}
}  // namespace

void CShooting::LoadSpellNames() {
    // Emptied before the read, so that loading again does not append the cards twice; if the read
    // fails, the list stays empty.
    records->spellData.Clear();
    std::string raw;
    if (!ReadResourceFile(InFolder(spellfiles::kNameFile).c_str(), raw)) {
        ShowMessageBox(kNamesMissing, kErrorCaption, MessageBoxStyle::OkError);
        return;
    }
    spellfiles::AppendCards(raw, records->spellData);
}

void CShooting::LoadSpellRecords() {
    // The card names must be loaded before this runs, because lines are matched to the records in
    // the list by position alone.
    records->spellLinesWithoutCard.clear();
    std::string raw;
    if (savefile::Read(InFolder(spellfiles::kDataFile), raw) != savefile::ReadResult::Read) {
        return;
    }
    CSpellData* record = records->spellData.Head();
    for (const std::string& line : spellfiles::DataLines(raw)) {
        // With 18 cards and 20 lines, the first 18 lines fill the records and the last two are
        // kept as text. With no cards, every line is kept.
        if (record != nullptr) {
            spellfiles::ReadCounts(line, *record);
            record = record->next;
        } else {
            // Kept so that a short name file never costs the counts of the cards it lacks.
            records->spellLinesWithoutCard.push_back(line + '\n');
        }
    }
}

void CShooting::SaveSpellRecords() {
    std::string contents;
    int lines = 0;
    // The counter runs on into the next loop, so cards and kept lines together stay within
    // kMaxRecords, with the cards first.
    for (CSpellData* record = records->spellData.Head();
         record != nullptr && lines < spellfiles::kMaxRecords; record = record->next, ++lines) {
        contents += spellfiles::CountsLine(*record);
    }
    for (const std::string& line : records->spellLinesWithoutCard) {
        if (lines++ >= spellfiles::kMaxRecords) {
            break;
        }
        // These lines already end in a line feed, added when they were stored.
        contents += line;
    }
    if (!savefile::Replace(InFolder(spellfiles::kDataFile), contents)) {
        ShowMessageBox(kDataUnwritable, kErrorCaption, MessageBoxStyle::OkError);
    }
}

void CShooting::ResetSpellRecords() {
    for (CSpellData* record = records->spellData.Head(); record != nullptr; record = record->next) {
        record->metTotal = 0;
        record->capturedTotal = 0;
        record->metByShip.fill(0);
        record->capturedByShip.fill(0);
    }
    // Kept lines are overwritten rather than removed, so their number and positions still match
    // the cards they belong to.
    std::fill(records->spellLinesWithoutCard.begin(), records->spellLinesWithoutCard.end(),
              spellfiles::CountsLine(CSpellData(0, "")));
    SaveSpellRecords();
}
