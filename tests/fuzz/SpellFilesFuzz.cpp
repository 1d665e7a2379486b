// libFuzzer target for the spell-card file readers: every input is read as a
// name file and as a data file, the counts are written back out, and no count
// may ever pass the cap. Built only with ZENTARI_FUZZ (clang).
//   UBSAN_OPTIONS=halt_on_error=1 SpellFilesFuzz -artifact_prefix=$PWD/ -max_total_time=300
#include <cstdint>
#include <cstdlib>
#include <string>

#include "play/ObjectList.h"
#include "save/CSpellData.h"
#include "save/SpellFiles.h"

namespace {
void RequireCapped(int count) {
    if (count > CSpellData::kCountCap) {
        std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string raw(reinterpret_cast<const char*>(data), size);
    ObjectList<CSpellData> records;
    spellfiles::AppendCards(raw, records);
    if (records.Count() > spellfiles::kMaxRecords) {
        std::abort();
    }
    for (const CSpellData* record = records.Head(); record != nullptr; record = record->next) {
        for (const std::string* line :
             {&record->name, &record->text2, &record->text3, &record->text4}) {
            if (line->size() > spellfiles::kMaxLineBytes) {
                std::abort();
            }
        }
    }
    CSpellData counts(0, "");
    for (const std::string& line : spellfiles::DataLines(raw)) {
        spellfiles::ReadCounts(line, counts);
        RequireCapped(counts.metTotal);
        RequireCapped(counts.capturedTotal);
        for (int ship = 0; ship < CSpellData::kShips; ++ship) {
            RequireCapped(counts.metByShip[static_cast<std::size_t>(ship)]);
            RequireCapped(counts.capturedByShip[static_cast<std::size_t>(ship)]);
        }
        const std::string written = spellfiles::CountsLine(counts);
        CSpellData reread(0, "");
        spellfiles::ReadCounts(written, reread);
        if (spellfiles::CountsLine(reread) != written) {
            std::abort();
        }
    }
    return 0;
}
