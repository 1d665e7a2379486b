// libFuzzer target for the score-file and stage-file readers: every input is
// read as both, no date may pass its field, and what is written back must
// read back to the same file. Built only with ZENTARI_FUZZ (clang).
//   UBSAN_OPTIONS=halt_on_error=1 ScoreFilesFuzz -artifact_prefix=$PWD/ -max_total_time=600
#include <cstdint>
#include <cstdlib>
#include <string>

#include "save/ScoreFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string raw(reinterpret_cast<const char*>(data), size);

    scorefiles::Places places = scorefiles::DefaultPlaces();
    scorefiles::ReadScores(raw, places);
    for (const scorefiles::ScoreEntry& entry : places) {
        if (entry.date.empty() || entry.date.size() > scorefiles::kMaxDateBytes) {
            std::abort();
        }
    }
    const std::string written = scorefiles::ScoresText(places);
    scorefiles::Places reread = scorefiles::DefaultPlaces();
    scorefiles::ReadScores(written, reread);
    if (scorefiles::ScoresText(reread) != written) {
        std::abort();
    }

    scorefiles::StageTable table = scorefiles::DefaultStageTable();
    scorefiles::ReadStageProgress(raw, table);
    // The row the file has no line for stays as it was.
    for (int value : table[scorefiles::kStageFileModes]) {
        if (value != 1) {
            std::abort();
        }
    }
    const std::string stageText = scorefiles::StageProgressText(table);
    scorefiles::StageTable stageReread = scorefiles::DefaultStageTable();
    scorefiles::ReadStageProgress(stageText, stageReread);
    if (stageReread != table) {
        std::abort();
    }
    return 0;
}
