// Resovar: run from the game folder, it overwrites the settings and the saved
// records with fresh defaults so that a player can start over. It takes no
// arguments and says nothing unless the settings cannot be written.
#include <cstdio>
#include <string>

#include "DefaultFiles.h"
#include "ReplaceFile.h"

namespace {
std::string InRecords(const std::string& name) {
    return defaults::kRecordsFolder + name;
}
}  // namespace

int main() {
    if (!ReplaceFile(defaults::kSettingsFile, defaults::SettingsText())) {
        std::fputs("WriteConfigData:ERROR", stdout);
    }
    // A records file that cannot be written is skipped without a word; the others still are.
    for (int mode = 0; mode < defaults::kScoreFiles; ++mode) {
        ReplaceFile(InRecords(defaults::ScoreFileName(mode)), defaults::ScoresText());
    }
    ReplaceFile(InRecords(defaults::kSpellFile), defaults::SpellCountsText());
    ReplaceFile(InRecords(defaults::kStageFile), defaults::StageText());
    return 0;
}
