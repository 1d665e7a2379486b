// The score files and the stage-progress file: what the readers make of
// every kind of file, and what a real game reads at start and stores at its
// end, including the files it must never lose.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CGame.h"
#include "platform/KeyCodes.h"
#include "play/CShooting.h"
#include "play/StageEndState.h"
#include "play/hud/HudState.h"
#include "save/Records.h"
#include "save/ScoreFiles.h"
#include "stage/StageScene.h"

namespace {
// Each line holds score, stage, ship, ship copy and date. Ship 6 stands for no ship, and "--/--"
// for no date.
constexpr const char* kDefaultScores =
    "100000 1 6 6 --/--\n90000 1 6 6 --/--\n80000 1 6 6 --/--\n"
    "70000 1 6 6 --/--\n60000 1 6 6 --/--\n50000 1 6 6 --/--\n";
// One line for each ship, one column for each of modes 0 to 3. In memory the table is indexed the
// other way round, mode first and then ship.
constexpr const char* kDefaultStages = "1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n";
constexpr const char* kStagePath = "TEXTDATA/mstage.dat";

std::string ScorePath(int mode) {
    return "TEXTDATA/Score" + std::to_string(mode) + ".dat";
}

// Starts from the defaults because the reader replaces only what the text gives. Turning the
// result back into text lets one string comparison cover every field of all six places, always
// with plain line feeds whatever the input used.
std::string Read(const std::string& raw) {
    scorefiles::Places places = scorefiles::DefaultPlaces();
    scorefiles::ReadScores(raw, places);
    return scorefiles::ScoresText(places);
}

// Same round trip as `Read`, for the stage table.
std::string ReadStages(const std::string& raw) {
    scorefiles::StageTable table = scorefiles::DefaultStageTable();
    scorefiles::ReadStageProgress(raw, table);
    // Row 4 has no place in the file: show it too, to see that it stays.
    std::string rowFour;
    for (int value : table[4]) {
        rowFour += std::to_string(value);
    }
    return scorefiles::StageProgressText(table) + "row 4: " + rowFour;
}

// The last line gets its end too, so a caller that wants an open last line has to cut it off.
std::string Joined(const std::vector<std::string>& lines, const std::string& end) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + end;
    }
    return text;
}

// Places `from` up to `to` of the default file.
std::string DefaultLines(int from, int to = scorefiles::kPlaces) {
    // `to` is exclusive: DefaultLines(1, 5) gives the places from 90000 to 60000. Both bounds must
    // stay within 0 to 6, since past the last line feed `find` returns npos, and npos + 1 wraps
    // round to 0.
    const std::string defaults = kDefaultScores;
    std::size_t start = 0;
    for (int line = 0; line < from; ++line) {
        start = defaults.find('\n', start) + 1;
    }
    std::size_t end = start;
    for (int line = from; line < to; ++line) {
        end = defaults.find('\n', end) + 1;
    }
    return defaults.substr(start, end - start);
}

// Uses the game's own formatter on the local day, so an expected line can hold the date of a score
// stored during the run. The formatter itself is checked against fixed dates below.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    return scorefiles::DateText(*std::localtime(&now));
}

// "\r\n" must count as one end. Taken as two, it would put a blank line after each entry, and a
// blank line uses up a place, so the three entries would land in places 0, 2 and 4.
TEST(ScoreFile, EveryKindOfLineEndReadsAlike) {
    const std::vector<std::string> lines = {"1385310 6 2 2 12/18", "990000 3 0 0 01/02",
                                            "500 5 1 1 --/--"};
    const std::string expected = Joined(lines, "\n") + DefaultLines(3);
    for (const char* end : {"\n", "\r\n", "\r"}) {
        EXPECT_EQ(Read(Joined(lines, end)), expected) << "line end \"" << end << "\"";
        // Without an end on the last line as well.
        const std::string text = Joined(lines, end);
        // Cuts off exactly one end, which is two characters for "\r\n" and one for the others.
        EXPECT_EQ(Read(text.substr(0, text.size() - std::string(end).size())), expected);
    }
}

TEST(ScoreFile, HandEditedFilesGiveDefinedEntries) {
    // Line n has score n and a date ending in n % 10, so each of the first six can be told apart.
    // Their scores rise from 0 to 5 and stay in that order: the reader takes places by line and
    // does not sort.
    std::string tenThousandLines;
    for (int n = 0; n < 10000; ++n) {
        tenThousandLines += std::to_string(n) + " 2 0 0 07/0" + std::to_string(n % 10) + "\n";
    }
    struct Case {
        const char* what;
        std::string raw;
        std::string expected;
    };
    // Fields are read from the left until one is missing or is no number, and the rest keep the
    // defaults, so "5000 3" still has ships 6 6. The date is the exception, as it carries over
    // from the line before: after "04/01" even the blank third line, which keeps 80000 1 6 6,
    // shows 04/01. The NUL case passes its length of 13, because a plain literal would end at the
    // NUL itself.
    const Case cases[] = {
        {"empty", "", kDefaultScores},
        {"blank lines", "\n\r\n\n", kDefaultScores},
        {"missing fields keep the defaults", "5000 3\n", "5000 3 6 6 --/--\n" + DefaultLines(1)},
        {"a line without a date takes the one before", "5000 3 1 1 04/01\n4000 2 0 0\n\n",
         "5000 3 1 1 04/01\n4000 2 0 0 04/01\n80000 1 6 6 04/01\n" + DefaultLines(3)},
        {"negative and huge numbers are held to 32 bits",
         "-5 -1 99999999999 -99999999999 x\n99999999999 0 0 0 y\n",
         "-5 -1 2147483647 -2147483648 x\n2147483647 0 0 0 y\n" + DefaultLines(2)},
        {"a long date is cut to 9 characters", "1 1 1 1 1234567890123\n",
         "1 1 1 1 123456789\n" + DefaultLines(1)},
        {"a line that does not start with a number gives nothing", "abc 1 1 1 01/01\n",
         kDefaultScores},
        {"a line ends at a NUL byte", std::string("12\0 34 5 6 7\n", 13),
         "12 1 6 6 --/--\n" + DefaultLines(1)},
        // Its first 254 digits are one huge score; the rest of it is no further line.
        {"a 100 KB line", std::string(100000, '7') + "\n1 2 3 4 05/06\n",
         "2147483647 1 6 6 --/--\n1 2 3 4 05/06\n" + DefaultLines(2)},
        {"10,000 lines: the first six", tenThousandLines,
         "0 2 0 0 07/00\n1 2 0 0 07/01\n2 2 0 0 07/02\n3 2 0 0 07/03\n4 2 0 0 07/04\n"
         "5 2 0 0 07/05\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.raw), c.expected) << c.what;
    }
}

TEST(ScoreFile, BinaryNoiseReadsToAFileThatReadsBackTheSame) {
    std::string noise;
    // A fixed seed and wrapping 32-bit arithmetic give the same 4096 bytes on every run, so a
    // failure can be repeated. The top byte of the state is taken, which may be any value, NUL and
    // line ends included.
    std::uint32_t state = 12345;
    for (int n = 0; n < 4096; ++n) {
        state = state * 1103515245u + 12345u;
        noise += static_cast<char>(state >> 24);
    }
    // The prefixes carry the noise further into a line: alone it meets the score field, after "3 "
    // the stage field, and after four numbers the date.
    for (const std::string& raw : {noise, "3 " + noise, "1 2 3 4 " + noise}) {
        scorefiles::Places places = scorefiles::DefaultPlaces();
        scorefiles::ReadScores(raw, places);
        // An empty date would be written as a line of four fields, which on the next read would
        // take the date of the line before it. The round trip below would then no longer hold.
        for (const scorefiles::ScoreEntry& entry : places) {
            EXPECT_FALSE(entry.date.empty());
            EXPECT_LE(entry.date.size(), scorefiles::kMaxDateBytes);
        }
        const std::string written = scorefiles::ScoresText(places);
        EXPECT_EQ(Read(written), written);
    }
}

// Pins the writer alone, without the reader. The file name comes back bare; the TEXTDATA folder is
// added by the caller, as `ScorePath` does here.
TEST(ScoreFile, SixLinesOfFiveFieldsEachEndedByALineFeed) {
    EXPECT_EQ(scorefiles::ScoresText(scorefiles::DefaultPlaces()), kDefaultScores);
    EXPECT_EQ(scorefiles::ScoreFileName(4), "Score4.dat");
}

TEST(ScoreFile, TheDateIsMonthAndDayInTwoDigits) {
    std::tm day{};
    // tm_mon counts from 0, so 0 must print as 01 and 11 as 12. The other fields stay zero, as
    // only month and day are used.
    day.tm_mon = 0;
    day.tm_mday = 5;
    EXPECT_EQ(scorefiles::DateText(day), "01/05");
    day.tm_mon = 11;
    day.tm_mday = 31;
    EXPECT_EQ(scorefiles::DateText(day), "12/31");
}

// Value m of line i goes to table[m][i], so the 6 in "1 6 2 3" is ship 0's stage in mode 1.
// Reading and writing the same way round would hide a swap of the two indexes in both; the cases
// that look into `stageTable` after a start catch that.
TEST(StageFile, LineIOfTheFileIsShipIOfModesZeroToThree) {
    struct Case {
        const char* what;
        std::string raw;
        std::string expected;
    };
    // A bad field ends its own line only: "2 x 2 2" gives 2 and leaves three defaults. A blank
    // line still counts as its ship's line. In the 100 KB case the 4 lies beyond the part of the
    // line that is read, and "5 5 5 5" still lands on ship 1, so the overlong line counts once.
    const Case cases[] = {
        {"a full file", "1 6 2 3\r\n6 1 1 1\r\n3 6 1 1\r\n1 1 5 1\r\n4 4 4 4\r\n1 1 1 2\r\n",
         "1 6 2 3\n6 1 1 1\n3 6 1 1\n1 1 5 1\n4 4 4 4\n1 1 1 2\nrow 4: 111111"},
        {"CR-only line ends", "2 2 2 2\r3 3 3 3\r",
         "2 2 2 2\n3 3 3 3\n1 1 1 1\n1 1 1 1\n1 1 1 1\n"
         "1 1 1 1\nrow 4: 111111"},
        {"empty", "", std::string(kDefaultStages) + "row 4: 111111"},
        {"short and malformed lines give what they hold", "5 6\n-1 99999999999\n\n2 x 2 2\n",
         "5 6 1 1\n-1 2147483647 1 1\n1 1 1 1\n2 1 1 1\n1 1 1 1\n1 1 1 1\nrow 4: 111111"},
        {"extra numbers and lines are ignored",
         "2 2 2 2 2 2 2\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n9 9 9 9\n",
         "2 2 2 2\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\nrow 4: 111111"},
        {"a 100 KB line", std::string(100000, ' ') + "4\n5 5 5 5\n",
         "1 1 1 1\n5 5 5 5\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\nrow 4: 111111"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadStages(c.raw), c.expected) << c.what;
    }
}

}  // namespace

namespace stagetest {

// Plays whole games against real files in the scratch folder. A case writes its files first, calls
// `Start`, which makes the game read them, and then `EndGame`, after which both the records in
// memory and the files can be checked. The session stays alive at the title, so a further game can
// be started in it.
class ScoreRecords : public StageScene {
  protected:
    // Files written after this call are not what the game has read;
    // `AFileThatIsThereButCannotBeReadIsNeverWritten` relies on that.
    void Start(int mode = CShooting::ModeFirst, int ship = 0) {
        WriteStageDialogues();
        EnterPlay({.mode = mode, .ship = ship, .deltaMs = kFrameMs});
    }
    // The game ends in `how` on `stage` with `score`, and play is left for the title.
    void EndGame(int how, int stage, int score) {
        // Stage, score and end state are set directly, so no stage has to be played through. They
        // must be in place before the scene is asked to change.
        Play().stage = stage;
        Play().score = score;
        Play().stageEnd->state = how;
        // Only a cleared last stage in the first two modes leaves through the ending; every other
        // end goes straight to the title.
        if (how == StageEndState::Cleared && stage == CShooting::kLastStage &&
            Play().gameMode <= CShooting::ModeSecond) {
            // No ending script in this folder: the ending gives way to the title.
            session.Game().RequestEnding();
        } else {
            session.Game().RequestReturnToTitle();
        }
        StepUntilTitle();
    }
    void StepUntilTitle() {
        FramesUntil([this] { return session.Game().currentSceneId == CGame::SceneTitle; }, 300);
        // Checked again after the wait, so a game that never got to the title fails here and not
        // later as a puzzling file difference.
        ASSERT_EQ(session.Game().currentSceneId, CGame::SceneTitle);
    }
    // The second frame has no key held, which keeps two presses in a row apart.
    void Press(int scanCode) {
        Frames(1, {scanCode});
        Frames(1);
    }
    // std::filesystem would resolve a relative name against the working directory, so the folder's
    // path is put in front.
    std::filesystem::path InFolder(const std::string& relative) {
        return std::filesystem::path(folder.Path()) / relative;
    }
};

TEST_F(ScoreRecords, MissingFilesAreWrittenWithTheDefaults) {
    Start();
    for (int mode = 0; mode < scorefiles::kModes; ++mode) {
        EXPECT_EQ(folder.Read(ScorePath(mode)), kDefaultScores) << mode;
        EXPECT_FALSE(folder.Exists(ScorePath(mode) + ".tmp"));
    }
    EXPECT_EQ(folder.Read(kStagePath), kDefaultStages);
    EXPECT_EQ(Play().HiScore(), 100000);
}

// The "\r\n" ends are the proof that nothing was rewritten: the game writes plain line feeds, so a
// rewrite would show in the final comparison even with the same values.
TEST_F(ScoreRecords, StoredRecordsAreWhatPlayShowsAndAreNotRewrittenAtStart) {
    const std::string scores = "777777 6 1 1 03/09\r\n5 1 0 0 03/10\r\n";
    folder.Write(ScorePath(CShooting::ModeSecond), scores);
    folder.Write(kStagePath, "1 1 1 1\r\n1 1 1 1\r\n2 3 1 1\r\n");
    Start(CShooting::ModeSecond, 2);
    EXPECT_EQ(Play().HiScore(), 777777);
    // Place 1 keeps its 5 above the default 80000 of place 2: stored files are not sorted on
    // reading.
    EXPECT_EQ(Play().records->scoreTable[CShooting::ModeSecond][1].score, 5);
    EXPECT_EQ(Play().records->scoreTable[CShooting::ModeSecond][2].score, 80000);
    // Both values come from the third line, "2 3 1 1", which belongs to ship 2.
    EXPECT_EQ(Play().records->stageTable[CShooting::ModeFirst][2], 2);
    EXPECT_EQ(Play().records->stageTable[CShooting::ModeSecond][2], 3);
    EXPECT_EQ(folder.Read(ScorePath(CShooting::ModeSecond)), scores);
    EXPECT_EQ(folder.Read(kStagePath), "1 1 1 1\r\n1 1 1 1\r\n2 3 1 1\r\n");
}

// 85000 falls between 90000 and 80000, so it takes the third place and the old 50000 drops out. In
// the stage file only ship 2's second number changes, from 2 to 3.
TEST_F(ScoreRecords, AGameOverEntersTheScoreAndRaisesTheStageReached) {
    folder.Write(kStagePath, "1 1 1 1\n1 1 1 1\n1 2 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n");
    Start(CShooting::ModeSecond, 2);
    // This copy supplies the fourth field of the stored line, next to the ship itself in the
    // third.
    EXPECT_EQ(Play().shipTypeCopy, 2);
    EndGame(StageEndState::GameOver, 3, 85000);
    EXPECT_EQ(folder.Read(ScorePath(CShooting::ModeSecond)),
              "100000 1 6 6 --/--\n90000 1 6 6 --/--\n85000 3 2 2 " + Today() +
                  "\n80000 1 6 6 --/--\n70000 1 6 6 --/--\n60000 1 6 6 --/--\n");
    EXPECT_EQ(folder.Read(kStagePath), "1 1 1 1\n1 1 1 1\n1 3 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n");
    // A later game that ends lower leaves the stage reached alone.
    session.Game().RequestStartGame(CShooting::ModeSecond, 2);
    ASSERT_TRUE(session.StepUntilPlay(PlayStart::PlayRuns, kFrameMs));
    EndGame(StageEndState::GameOver, 1, 0);
    EXPECT_EQ(Play().records->stageTable[CShooting::ModeSecond][2], 3);
}

struct RankCase {
    int score;
    std::string expected;
};

class ScoreRanks : public ScoreRecords, public ::testing::WithParamInterface<RankCase> {};

// The file is written with "\r\n" and expected with "\n", so even a score that does not rank shows
// whether the file was written again.
TEST_P(ScoreRanks, AnEqualScoreRanksBelowAndALowOneIsNotStoredButTheFileIsRewritten) {
    folder.Write(ScorePath(CShooting::ModeFirst),
                 "100000 1 6 6 --/--\r\n90000 1 6 6 --/--\r\n80000 1 6 6 --/--\r\n"
                 "70000 1 6 6 --/--\r\n60000 1 6 6 --/--\r\n50000 1 6 6 --/--\r\n");
    Start();
    EndGame(StageEndState::GameOver, 1, GetParam().score);
    EXPECT_EQ(folder.Read(ScorePath(CShooting::ModeFirst)), GetParam().expected);
}

// 100000 goes below the equal first place and pushes out 50000, hence DefaultLines(1, 5) for the
// rest. 50000 would rank below the equal sixth place, so it is dropped just as 10 is.
INSTANTIATE_TEST_SUITE_P(Scores, ScoreRanks,
                         ::testing::Values(RankCase{100000, "100000 1 6 6 --/--\n100000 1 0 0 " +
                                                                Today() + "\n" +
                                                                DefaultLines(1, 5)},
                                           RankCase{50000, kDefaultScores},
                                           RankCase{10, kDefaultScores}));

struct ClearCase {
    const char* what;
    int mode;
    int stage;
    // 3 is the count of a game that has not continued yet.
    int continuesLeft;
    // The stage field expected in the score entry, 6 standing for a cleared game.
    int storedStage;
    // The ship's stage reached for this mode after the game; every entry starts at 4.
    int stageTableAfter;
};

class ClearedGames : public ScoreRecords, public ::testing::WithParamInterface<ClearCase> {};

// Clearing stage 5 with all 3 continues left stores 6 in both places. With fewer left the score
// entry keeps 5, and the stage table stays at 4 even though 5 is higher. The extra mode stores 6
// with no continues left at all.
TEST_P(ClearedGames, StoreStageSixOnlyWithoutAContinue) {
    const ClearCase& c = GetParam();
    folder.Write(kStagePath, "4 4 4 4\n4 4 4 4\n4 4 4 4\n4 4 4 4\n4 4 4 4\n4 4 4 4\n");
    Start(c.mode, 1);
    Play().continues = c.continuesLeft;
    EndGame(StageEndState::Cleared, c.stage, 123451);
    const scorefiles::ScoreEntry& entry =
        Play().records->scoreTable[static_cast<std::size_t>(c.mode)][0];
    EXPECT_EQ(entry.score, 123451);
    EXPECT_EQ(entry.stage, c.storedStage);
    // "123451 6 1 1 " is 13 characters, so the comparison stops just before the date.
    EXPECT_EQ(folder.Read(ScorePath(c.mode)).substr(0, 13),
              "123451 " + std::to_string(c.storedStage) + " 1 1 ");
    EXPECT_EQ(Play().records->stageTable[static_cast<std::size_t>(c.mode)][1], c.stageTableAfter);
    std::string shipLine = "4 4 4 4";
    // Numbers are one digit with a space between, so mode m sits at index 2 * m. This works only
    // for modes 0 to 3, which have a column in the file.
    shipLine[static_cast<std::size_t>(2 * c.mode)] = static_cast<char>('0' + c.stageTableAfter);
    // Ship 1's line starts at 8, after the seven characters and line feed of ship 0's line.
    EXPECT_EQ(folder.Read(kStagePath).substr(8, 7), shipLine);
}

// The names double as test names, which GoogleTest limits to letters, digits and underscores, so
// they hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Clears, ClearedGames,
    ::testing::Values(ClearCase{"LastStageWithoutAContinue", CShooting::ModeFirst, 5, 3, 6, 6},
                      ClearCase{"LastStageAfterAContinue", CShooting::ModeFirst, 5, 2, 5, 4},
                      ClearCase{"LastStageAfterThreeContinues", CShooting::ModeSecond, 5, 0, 5, 4},
                      ClearCase{"AnExtraMode", CShooting::ModeExtra1, 1, 0, 6, 6}),
    [](const ::testing::TestParamInfo<ClearCase>& param) { return std::string(param.param.what); });

TEST_F(ScoreRecords, AGameLeftFromThePauseMenuOrTheStaffRollStoresNothing) {
    Start();
    // Score and stage are both high enough to change the two files if this game were stored; lower
    // ones would prove nothing about the score table.
    Play().score = 999999;
    Play().stage = 4;
    // Escape opens the pause menu; Down and Z then choose the entry that leaves for the title.
    Press(key::Escape);
    Frames(20);
    Press(key::Down);
    Press(key::Z);
    StepUntilTitle();
    EXPECT_EQ(folder.Read(ScorePath(CShooting::ModeFirst)), kDefaultScores);
    EXPECT_EQ(folder.Read(kStagePath), kDefaultStages);

    session.Game().RequestStartGame(CShooting::ModeFirst, 0);
    ASSERT_TRUE(session.StepUntilPlay(PlayStart::PlayRuns, kFrameMs));
    // Changed only once play runs, as the game was started in the first mode. All the score files
    // are checked afterwards, so an entry stored under any mode would be noticed.
    Play().gameMode = CShooting::ModeStaffRoll;
    EndGame(StageEndState::Cleared, 1, 999999);
    for (int mode = 0; mode < scorefiles::kModes; ++mode) {
        EXPECT_EQ(folder.Read(ScorePath(mode)), kDefaultScores) << mode;
    }
    EXPECT_EQ(folder.Read(kStagePath), kDefaultStages);
}

struct BlockedWrite {
    const char* what;
    // Called with the temporary's full path and makes something there that stops the write. The
    // cases pass lambdas without captures, which convert to this plain pointer.
    void (*block)(const std::filesystem::path& temporary);
};

class FailedWrites : public ScoreRecords, public ::testing::WithParamInterface<BlockedWrite> {};

TEST_P(FailedWrites, LeaveTheOldFileWhole) {
    const std::string scores = "555555 4 1 1 02/02\n";
    const std::string stages = "3 3 3 3\n";
    folder.Write(ScorePath(CShooting::ModeFirst), scores);
    folder.Write(kStagePath, stages);
    Start();
    // Blocked only after the start, so the old files are read normally and just the store at the
    // end of the game fails.
    for (const std::string& path : {ScorePath(CShooting::ModeFirst), std::string(kStagePath)}) {
        GetParam().block(InFolder(path + ".tmp"));
    }
    EndGame(StageEndState::GameOver, 4, 999999);
    // The records in memory take the new result although neither file could be written.
    EXPECT_EQ(Play().records->scoreTable[CShooting::ModeFirst][0].score, 999999);
    EXPECT_EQ(Play().records->stageTable[CShooting::ModeFirst][0], 4);
    // Still the files themselves, never the temporary renamed over them.
    for (const std::string& path : {ScorePath(CShooting::ModeFirst), std::string(kStagePath)}) {
        // symlink_status looks at the entry itself without following a link. It has to pass before
        // the reads below: had the link to /dev/full been renamed over the file, reading it would
        // give zeros without end.
        ASSERT_TRUE(
            std::filesystem::is_regular_file(std::filesystem::symlink_status(InFolder(path))));
    }
    EXPECT_EQ(folder.Read(ScorePath(CShooting::ModeFirst)), scores);
    EXPECT_EQ(folder.Read(kStagePath), stages);
}

INSTANTIATE_TEST_SUITE_P(Blocks, FailedWrites,
                         ::testing::Values(BlockedWrite{"AFolderWhereTheTemporaryFileGoes",
                                                        [](const std::filesystem::path& temporary) {
                                                            // With a folder in its place the temporary cannot
                                                            // even be opened for writing.
                                                            std::filesystem::create_directory(
                                                                temporary);
                                                        }},
                                           BlockedWrite{"AFullDisk",
                                                        [](const std::filesystem::path& temporary) {
                                                            // /dev/full opens normally and refuses the data with
                                                            // a "no space" error, which buffered output may
                                                            // report only on flush or close. This case therefore
                                                            // checks that a late failure also stops the rename.
                                                            std::filesystem::create_symlink(
                                                                "/dev/full", temporary);
                                                        }}),
                         [](const ::testing::TestParamInfo<BlockedWrite>& param) {
                             return std::string(param.param.what);
                         });

// A folder under the file's name exists but gives no contents, so it must not be taken for a
// missing file, which would be filled with the defaults.
TEST_F(ScoreRecords, AFileThatIsThereButCannotBeReadIsNeverWritten) {
    std::filesystem::create_directories(InFolder(ScorePath(CShooting::ModeFirst)));
    std::filesystem::create_directories(InFolder(kStagePath));
    Start();
    // Play goes on with the defaults in memory.
    EXPECT_EQ(Play().HiScore(), 100000);
    EXPECT_EQ(Play().records->stageTable[CShooting::ModeFirst][0], 1);
    EXPECT_TRUE(std::filesystem::is_directory(InFolder(ScorePath(CShooting::ModeFirst))));
    EXPECT_TRUE(std::filesystem::is_directory(InFolder(kStagePath)));
    // The block holds for each file by itself: another mode's missing file is still created.
    EXPECT_EQ(folder.Read(ScorePath(CShooting::ModeSecond)), kDefaultScores);
    // Readable again later in the run: still left alone when the game ends.
    for (const std::string& path : {ScorePath(CShooting::ModeFirst), std::string(kStagePath)}) {
        // An ordinary file now stands there and could be replaced, so "kept" survives only if the
        // failed read at the start is remembered for the whole run.
        std::filesystem::remove_all(InFolder(path));
        folder.Write(path, "kept\n");
    }
    EndGame(StageEndState::GameOver, 3, 999999);
    EXPECT_EQ(folder.Read(ScorePath(CShooting::ModeFirst)), "kept\n");
    EXPECT_EQ(folder.Read(kStagePath), "kept\n");
}

// Ship numbers out of range, 12345 and -1, are written back unchanged. A score of 0 does not rank,
// yet the file is rewritten: the "\r\n" becomes "\n" and the five absent lines are filled in.
TEST_F(ScoreRecords, AShortOrOddFileKeepsWhatItGivesAndTheDefaultsForTheRest) {
    folder.Write(ScorePath(CShooting::ModeFirst), "500000 4 12345 -1 03/03\r\n");
    Start();
    EXPECT_EQ(Play().HiScore(), 500000);
    EndGame(StageEndState::GameOver, 1, 0);
    EXPECT_EQ(folder.Read(ScorePath(CShooting::ModeFirst)),
              "500000 4 12345 -1 03/03\n" + DefaultLines(1));
}

TEST_F(ScoreRecords, AResetWritesTheDefaultsIntoEveryScoreFile) {
    for (int mode = 0; mode < scorefiles::kModes; ++mode) {
        folder.Write(ScorePath(mode), "424242 5 0 0 01/01\n");
    }
    Start();
    EXPECT_EQ(Play().HiScore(), 424242);
    // Takes effect at once, in memory and on disk, without the game having to end. It covers all
    // modes and not just the one being played.
    Play().ResetScores();
    EXPECT_EQ(Play().HiScore(), 100000);
    for (int mode = 0; mode < scorefiles::kModes; ++mode) {
        EXPECT_EQ(folder.Read(ScorePath(mode)), kDefaultScores) << mode;
    }
}

}  // namespace stagetest
