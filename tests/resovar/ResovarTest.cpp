// Resovar as the build ships it in the game folder: run in a scratch game
// folder, its files must read back in the game as the defaults they stand
// for, and a run that cannot write a file must leave that file as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "play/CShooting.h"
#include "save/CSpellData.h"
#include "save/Records.h"
#include "save/ScoreFiles.h"
#include "save/SpellFiles.h"
#include "support/TempGameFolder.h"
#include "tools/runner/HeadlessSession.h"

namespace {
namespace fs = std::filesystem;

constexpr const char* kSettings = "34\n32\n9\n27\n12\n3\n3\n0\n80\n0\n";
constexpr const char* kScores =
    "100000 1 6 4 --/--\n90000 1 6 4 --/--\n80000 1 6 4 --/--\n"
    "70000 1 6 4 --/--\n60000 1 6 4 --/--\n50000 1 6 4 --/--\n";
constexpr const char* kStages = "1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n";
constexpr const char* kZeroCounts = "0 0 0 0 0 0 0 0 0 0 \n";
constexpr int kSpellLines = 50;
constexpr const char* kSettingsError = "WriteConfigData:ERROR";

const char* const kRecordsFiles[] = {"TEXTDATA/Score0.dat",    "TEXTDATA/Score1.dat",
                                     "TEXTDATA/Score2.dat",    "TEXTDATA/Score3.dat",
                                     "TEXTDATA/SpellData.dat", "TEXTDATA/mstage.dat"};

std::string SpellCounts() {
    std::string text;
    for (int line = 0; line < kSpellLines; ++line) {
        text += kZeroCounts;
    }
    return text;
}

class Resovar : public ::testing::Test {
  protected:
    // Runs the shipped tool in the folder; its exit code, and what it printed in `output`.
    int Run() {
        const fs::path printed = fs::path(folder.Path()) / "printed.txt";
        const std::string command = "cd '" + folder.Path() + "' && '" + ZENTARI_GAME_FOLDER +
                                    "/Resovar' > '" + printed.string() + "'";
        const int status = std::system(command.c_str());
        output = folder.Read("printed.txt");
        fs::remove(printed);
        return status;
    }
    // Everything the tool may write, by name: a run's result to compare with another's.
    std::string Written() const {
        std::string all;
        for (const char* name :
             {"configData.dat", "TEXTDATA/Score0.dat", "TEXTDATA/Score1.dat", "TEXTDATA/Score2.dat",
              "TEXTDATA/Score3.dat", "TEXTDATA/Score4.dat", "TEXTDATA/SpellData.dat",
              "TEXTDATA/mstage.dat"}) {
            all +=
                std::string(name) + (folder.Exists(name) ? ":\n" + folder.Read(name) : " none\n");
        }
        return all;
    }
    // Nothing but the files put there, the tool's own or the test's.
    void ExpectNoTemporaries() const {
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            if (entry.is_regular_file()) {
                EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
            }
        }
    }

    TempGameFolder folder;
    std::string output;
};

TEST_F(Resovar, WritesTheDefaultFilesInTheGamesFormats) {
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(output, "");
    EXPECT_EQ(folder.Read("configData.dat"), kSettings);
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_EQ(folder.Read("TEXTDATA/Score" + std::to_string(mode) + ".dat"), kScores) << mode;
    }
    EXPECT_FALSE(folder.Exists("TEXTDATA/Score4.dat"));
    EXPECT_EQ(folder.Read("TEXTDATA/SpellData.dat"), SpellCounts());
    EXPECT_EQ(folder.Read("TEXTDATA/mstage.dat"), kStages);
    ExpectNoTemporaries();
}

TEST_F(Resovar, TheGameReadsItsFilesAsTheDefaultRecords) {
    folder.Write("TEXTDATA/Score1.dat", "9999999 6 2 2 12/31\n");
    folder.Write("TEXTDATA/mstage.dat", "6 6 6 6\n");
    folder.Write("TEXTDATA/SpellData.dat", "5 2 5 0 0 0 2 0 0 0 \n");
    ASSERT_EQ(Run(), 0);

    HeadlessSession session(folder.Path());
    ASSERT_TRUE(session.Boot());
    const Records& records = *session.Play().records;
    const scorefiles::Places defaults = scorefiles::DefaultPlaces();
    for (int mode = 0; mode < scorefiles::kModes; ++mode) {
        const scorefiles::Places& places = records.scoreTable[static_cast<std::size_t>(mode)];
        for (std::size_t place = 0; place < places.size(); ++place) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " place " << place);
            EXPECT_EQ(places[place].score, defaults[place].score);
            EXPECT_EQ(places[place].stage, defaults[place].stage);
            EXPECT_EQ(places[place].ship, scorefiles::kNoShip);
            EXPECT_EQ(places[place].date, scorefiles::kNoDate);
            // The tool's ship copy; the game's own default file (mode 4) keeps the game's.
            EXPECT_EQ(places[place].shipCopy, mode < 4 ? 4 : scorefiles::kNoShip);
        }
    }
    EXPECT_EQ(records.stageTable, scorefiles::DefaultStageTable());
    int cards = 0;
    for (const CSpellData* record = records.spellData.Head(); record != nullptr;
         record = record->next, ++cards) {
        EXPECT_EQ(spellfiles::CountsLine(*record), kZeroCounts) << record->name;
    }
    EXPECT_EQ(cards, 2);
    // The lines past the folder's two cards are kept, up to the twenty the game reads.
    ASSERT_EQ(records.spellLinesWithoutCard.size(), 18u);
    EXPECT_EQ(records.spellLinesWithoutCard.back(), kZeroCounts);
    // The game wrote only the fifth mode's missing file.
    EXPECT_EQ(folder.Read("TEXTDATA/Score0.dat"), kScores);
    EXPECT_EQ(folder.Read("TEXTDATA/mstage.dat"), kStages);
}

// Its settings are the ones the settings screen restores, not the game's own defaults.
TEST_F(Resovar, TheGameReadsItsSettingsAsTheRestoredDefaults) {
    folder.Write("configData.dat", "27\n12\n34\n32\n9\n5\n0\n1\n35\n1\n");
    ASSERT_EQ(Run(), 0);

    HeadlessSession session(folder.Path());
    ASSERT_TRUE(session.Boot());
    const CShooting& play = session.Play();
    EXPECT_EQ(play.keyConfig, kDefaultKeyConfig);
    EXPECT_EQ(play.startLives, 3);
    EXPECT_EQ(play.startBombs, 3);
    EXPECT_EQ(play.musicOff, 0);
    EXPECT_EQ(play.volume, 80);
    EXPECT_EQ(play.unlocked, 0);
}

TEST_F(Resovar, WithoutTheRecordsFolderOnlyTheSettingsAreWritten) {
    fs::remove_all(fs::path(folder.Path()) / "TEXTDATA");
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(output, "");
    EXPECT_EQ(folder.Read("configData.dat"), kSettings);
    EXPECT_FALSE(fs::exists(fs::path(folder.Path()) / "TEXTDATA"));
}

TEST_F(Resovar, ASecondRunLeavesTheSameFiles) {
    ASSERT_EQ(Run(), 0);
    const std::string first = Written();
    // Files a game changed in between are put back.
    folder.Write("configData.dat", "1\n");
    folder.Write("TEXTDATA/Score2.dat", "1 1 1 1 01/01\n");
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Written(), first);
    ExpectNoTemporaries();
}

// A file whose replacement cannot be made keeps its old contents whole, and the
// other files are still written: the temporary of each is blocked in turn by a
// folder of its name, as a run killed between writing and renaming would leave it.
TEST_F(Resovar, AFileThatCannotBeReplacedStaysAsItWas) {
    for (const char* name : kRecordsFiles) {
        SCOPED_TRACE(name);
        folder.Write(name, "kept\n");
        fs::create_directory(fs::path(folder.Path()) / (std::string(name) + ".tmp"));
        ASSERT_EQ(Run(), 0);
        EXPECT_EQ(output, "");
        EXPECT_EQ(folder.Read(name), "kept\n");
        EXPECT_EQ(folder.Read("configData.dat"), kSettings);
        EXPECT_EQ(folder.Read("TEXTDATA/mstage.dat"),
                  std::string(name) == "TEXTDATA/mstage.dat" ? "kept\n" : kStages);
        EXPECT_EQ(folder.Read("TEXTDATA/Score0.dat"),
                  std::string(name) == "TEXTDATA/Score0.dat" ? "kept\n" : kScores);
        fs::remove(fs::path(folder.Path()) / (std::string(name) + ".tmp"));
    }
}

TEST_F(Resovar, UnwritableSettingsAreReportedAndTheRecordsStillWritten) {
    folder.Write("configData.dat", "kept\n");
    fs::create_directory(fs::path(folder.Path()) / "configData.dat.tmp");
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(output, kSettingsError);
    EXPECT_EQ(folder.Read("configData.dat"), "kept\n");
    EXPECT_EQ(folder.Read("TEXTDATA/Score3.dat"), kScores);
    EXPECT_EQ(folder.Read("TEXTDATA/SpellData.dat"), SpellCounts());

    // A folder where the settings file should be: the rename fails, and says so too.
    fs::remove(fs::path(folder.Path()) / "configData.dat.tmp");
    fs::remove(fs::path(folder.Path()) / "configData.dat");
    fs::create_directories(fs::path(folder.Path()) / "configData.dat" / "inside");
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(output, kSettingsError);
    EXPECT_TRUE(fs::is_directory(fs::path(folder.Path()) / "configData.dat" / "inside"));
    ExpectNoTemporaries();
}

}  // namespace
