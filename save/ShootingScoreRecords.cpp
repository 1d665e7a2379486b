// The play scene's score records and stage progress: read once at creation,
// stored at the end of each game that reaches it.
#include <algorithm>
#include <ctime>
#include <string>

#include "play/CShooting.h"
#include "play/StageEndState.h"
#include "save/Records.h"
#include "save/SaveFile.h"
#include "save/ScoreFiles.h"

namespace {
std::string InFolder(const std::string& name) {
    return savefile::kFolder + name;
}

bool KnownMode(int mode) {
    return mode >= 0 && mode < scorefiles::kModes;
}

// A write that fails leaves the old file whole, and says nothing.
void WriteScoreFile(const Records& records, int mode) {
    // The flag marks a file that was there but could not be read at loading. Writing is then held
    // back so its unread contents are not replaced, while the table in memory goes on changing.
    if (!records.scoreFileKept[static_cast<std::size_t>(mode)]) {
        savefile::Replace(
            InFolder(scorefiles::ScoreFileName(mode)),
            scorefiles::ScoresText(records.scoreTable[static_cast<std::size_t>(mode)]));
    }
}

void WriteStageFile(const Records& records) {
    if (!records.stageFileKept) {
        savefile::Replace(InFolder(scorefiles::kStageFile),
                          scorefiles::StageProgressText(records.stageTable));
    }
}

std::string Today() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // localtime may return shared storage, so the text is made from it at once; a null result
    // gives "--/--".
    return local != nullptr ? scorefiles::DateText(*local) : scorefiles::kNoDate;
}
}  // namespace

void CShooting::LoadScores() {
    for (int mode = 0; mode < scorefiles::kModes; ++mode) {
        scorefiles::Places& places = records->scoreTable[static_cast<std::size_t>(mode)];
        // The defaults must be in place before reading, because ReadScores leaves alone what a
        // short or damaged file does not give.
        places = scorefiles::DefaultPlaces();
        std::string raw;
        switch (savefile::Read(InFolder(scorefiles::ScoreFileName(mode)), raw)) {
            case savefile::ReadResult::Read:
                scorefiles::ReadScores(raw, places);
                break;
            case savefile::ReadResult::Missing:
                // An absent file is created at once from the defaults just set.
                WriteScoreFile(*records, mode);
                break;
            case savefile::ReadResult::Unreadable:
                records->scoreFileKept[static_cast<std::size_t>(mode)] = true;
                break;
        }
    }
    score = stageScore = pointItems = extendIndex = 0;
}

void CShooting::LoadStageProgress() {
    // Filled before the read for the numbers the file lacks, and for mode 4, which the file does
    // not cover.
    records->stageTable = scorefiles::DefaultStageTable();
    std::string raw;
    switch (savefile::Read(InFolder(scorefiles::kStageFile), raw)) {
        case savefile::ReadResult::Read:
            scorefiles::ReadStageProgress(raw, records->stageTable);
            break;
        case savefile::ReadResult::Missing:
            // Only an absent progress file resets the stage and the end state; the other two
            // results leave both as they are.
            stage = 1;
            stageEnd->state = StageEndState::Playing;
            WriteStageFile(*records);
            break;
        case savefile::ReadResult::Unreadable:
            records->stageFileKept = true;
            break;
    }
    score = stageScore = pointItems = extendIndex = 0;
}

void CShooting::SaveScore() {
    // Checked before anything is indexed by gameMode; on this return neither the table nor the
    // file changes.
    if (stage > kLastStage || !KnownMode(gameMode)) {
        return;
    }
    const bool cleared = stageEnd->state == StageEndState::Cleared;
    const bool extraMode = gameMode == ModeExtra1 || gameMode == ModeExtra2;
    // An extra mode counts as cleared however many continues remain; in the other modes continues
    // must still be at least kFullContinues. Otherwise the entry records the stage number instead
    // of the cleared mark.
    const bool clearedWhole = cleared && (extraMode || continues >= kFullContinues);
    scorefiles::Places& places = records->scoreTable[static_cast<std::size_t>(gameMode)];
    // A score equal to a stored one ranks below it.
    const auto place =
        std::find_if(places.begin(), places.end(),
                     [this](const scorefiles::ScoreEntry& entry) { return entry.score < score; });
    // The search relies on the places being in descending order. Against the default scores, 80000
    // first beats 70000 at index 3: indexes 3 and 4 move to 4 and 5, 50000 drops out, and the new
    // entry takes index 3. A score that beats none leaves the table alone.
    if (place != places.end()) {
        // Moves from the back, since the ranges overlap and a forward move would overwrite entries
        // not yet moved.
        std::move_backward(place, places.end() - 1, places.end());
        *place = {score, clearedWhole ? Records::kStageCleared : stage, shipType, shipTypeCopy,
                  Today()};
    }
    WriteScoreFile(*records, gameMode);
}

void CShooting::SaveStageProgress() {
    if (stage > kLastStage) {
        return;
    }
    const bool cleared = stageEnd->state == StageEndState::Cleared;
    // Both values are used as indexes, so they are checked first; when one is out of range the
    // table stays as it is, but the file is still written.
    if (KnownMode(gameMode) && shipType >= 0 && shipType < scorefiles::kShipColumns) {
        int& reached = records->stageTable[static_cast<std::size_t>(gameMode)]
                                          [static_cast<std::size_t>(shipType)];
        // An uncleared game can only raise the stored stage: 4 stays 4 after a game that ended in
        // stage 2. A clear in a mode up to ModeSecond with fewer than kFullContinues left changes
        // nothing.
        if (!cleared) {
            reached = std::max(reached, stage);
        } else if (gameMode > ModeSecond || continues >= kFullContinues) {
            reached = Records::kStageCleared;
        }
    }
    WriteStageFile(*records);
}

void CShooting::ResetScores() {
    for (int mode = 0; mode < scorefiles::kModes; ++mode) {
        records->scoreTable[static_cast<std::size_t>(mode)] = scorefiles::DefaultPlaces();
        // A file held back at loading is not written here either, so only its table in memory
        // returns to the defaults.
        WriteScoreFile(*records, mode);
    }
}
