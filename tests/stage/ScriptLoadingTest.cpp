// Reading a stage script: unscrambling, the line rules, plain files and
// archives, and the fatal path of a stage whose script is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/CGame.h"
#include "platform/ArchivePacker.h"
#include "platform/Headless.h"
#include "script/TextScramble.h"
#include "stage/StageScene.h"

namespace stagetest {
namespace {
// Follows the script's linked list from its head and copies each text, so the result stays valid
// after the script is gone.
std::vector<std::string> LinesOf(const CShotText& script) {
    std::vector<std::string> lines;
    for (const CTextBuffer* line = script.lines.Head(); line != nullptr; line = line->next) {
        lines.push_back(line->text);
    }
    return lines;
}

// LoadText expects scrambled input, so the readable text is scrambled first. A fresh script must
// have its cursor on the first line; with no lines at all, that means null.
std::vector<std::string> LinesOfText(const std::string& plain) {
    CShotText script;
    script.LoadText(textscramble::Scramble(plain));
    EXPECT_EQ(script.cursor, script.lines.Head());
    return LinesOf(script);
}

// Binary mode keeps carriage returns and odd bytes as they are. A file that cannot be opened gives
// an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

using Lines = std::vector<std::string>;

class ScriptLoading : public StageScene {
  protected:
    // Only boots the game without starting a stage, so the tests call Load themselves.
    void SetUp() override { ASSERT_TRUE(session.Boot()); }
};
}  // namespace

TEST(ScriptLines, EmptyLinesGoCarriageReturnsStayAndTheLastLineNeedsNoLineFeed) {
    // A line is dropped only when nothing at all stands before its line feed. The blank line
    // written as CR LF still holds the CR and so stays as a line of its own.
    EXPECT_EQ(LinesOfText("Wait 1\n\n\nEnemy 5 -W\r\n\r\nEnd"),
              (Lines{"Wait 1", "Enemy 5 -W\r", "\r", "End"}));
    EXPECT_EQ(LinesOfText("\n\nEnd\n"), (Lines{"End"}));
    EXPECT_EQ(LinesOfText(""), Lines{});
    EXPECT_EQ(LinesOfText("\n\n\n"), Lines{});
}

TEST(ScriptLines, ALineEndsAtANulByteAndBytesThatAreNotUtf8AreKept) {
    // The length 20 must be given, as the string would otherwise end at the NUL. The rest of that
    // line, " 100 40", is lost, and reading goes on after the line feed with End.
    EXPECT_EQ(LinesOfText(std::string("Enemy 5\0 100 40\nEnd\n", 20)), (Lines{"Enemy 5", "End"}));
    // Cut at its first NUL, the first line is empty and is dropped like any blank one.
    EXPECT_EQ(LinesOfText(std::string("\0\0\nEnd", 6)), (Lines{"End"}));
    EXPECT_EQ(LinesOfText("\xff\xfe Wait 2 \xc3\n"), (Lines{"\xff\xfe Wait 2 \xc3"}));
    // Far longer than any real line, to show that no fixed buffer cuts it short.
    const std::string longLine(100000, 'x');
    EXPECT_EQ(LinesOfText(longLine + "\nEnd"), (Lines{longLine, "End"}));
}

TEST(ScriptLines, LoadingReplacesTheOldScriptAndItsPendingDelay) {
    CShotText script;
    script.LoadText(textscramble::Scramble("Wait 1\nWait 2\n"));
    // Sets the timing fields as if a script had been halfway through a wait; a value left over
    // would hold up the first line of the new script.
    script.delay = 1.0f;
    script.delayTimer = 0.5f;
    script.waitTicks = 3;
    script.LoadText(textscramble::Scramble("End\n"));
    EXPECT_EQ(LinesOf(script), (Lines{"End"}));
    EXPECT_EQ(script.state, CShotText::Stopped);
    EXPECT_EQ(script.delay, 0.0f);
    EXPECT_EQ(script.delayTimer, 0.0f);
    EXPECT_EQ(script.waitTicks, 0);
}

TEST_F(ScriptLoading, TheBuildScrambledFixtureReadsBackAsItsReadableSource) {
    folder.Write("TEXTDATA/testStage.dat",
                 ReadFile(std::string(ZENTARI_SCRAMBLED_FIXTURES) + "/testStage.dat"));
    ASSERT_TRUE(Script().Load("testStage.dat"));
    EXPECT_EQ(Script().fileName, "testStage.dat");

    std::istringstream source(
        ReadFile(std::string(ZENTARI_TEST_FIXTURES) + "/stage/testStage.txt"));
    Lines expected;
    // getline keeps blank lines while the script drops them, so the two lists can only match as
    // long as the fixture has no empty lines.
    for (std::string line; std::getline(source, line);) {
        expected.push_back(line);
    }
    // Guards against a source file that could not be read, which would give no lines here.
    EXPECT_EQ(expected.size(), 15u);
    EXPECT_EQ(LinesOf(Script()), expected);
    EXPECT_TRUE(headless::TakeShownMessageBoxes().empty());
}

TEST_F(ScriptLoading, AMissingScriptShowsTheReadersMessage) {
    EXPECT_FALSE(Script().Load("CF_Stage9.dat"));
    const std::vector<headless::ShownMessageBox> shown = headless::TakeShownMessageBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "テキストデータの読み込み失敗");
    EXPECT_EQ(shown[0].caption, "エラー");
    EXPECT_EQ(shown[0].style, MessageBoxStyle::OkError);
}

TEST_F(ScriptLoading, AScriptIsAlsoReadFromThePackedTextFolder) {
    constexpr const char* kKey = "TESTKEY1";
    // The text is scrambled before it is packed, so reading it back means opening the archive and
    // then unscrambling.
    folder.Write("pack/EX_Stage9.dat", textscramble::Scramble("Enemy 4 100 0\nEnd\n"));
    std::string error;
    ASSERT_TRUE(
        platform::PackFolder(folder.Path() + "/pack", folder.Path() + "/TEXTDATA.dat", kKey, error))
        << error;
    SetArchiveExtension("dat");
    SetArchiveKey(kKey);
    // Proves that no loose file is there to satisfy the load, so the lines below can only come
    // from the archive.
    ASSERT_FALSE(folder.Exists("TEXTDATA/EX_Stage9.dat"));
    ASSERT_TRUE(Script().Load("EX_Stage9.dat"));
    EXPECT_EQ(LinesOf(Script()), (Lines{"Enemy 4 100 0", "End"}));
}

// In the first two modes the stage number goes into the name. The three EX cases all have stage 1
// yet give three different files, so there the mode decides.
TEST_F(ScriptLoading, ScriptNamesFollowTheModeAndStage) {
    CShooting& play = Play();
    const struct {
        int mode;
        int stage;
        const char* name;
    } cases[] = {
        {CShooting::ModeFirst, 1, "CF_Stage1.dat"},     {CShooting::ModeSecond, 5, "CF_Stage5.dat"},
        {CShooting::ModeExtra1, 1, "EX_Stage1.dat"},    {CShooting::ModeExtra2, 1, "EX_Stage2.dat"},
        {CShooting::ModeStaffRoll, 1, "EX_Stage3.dat"},
    };
    for (const auto& c : cases) {
        play.gameMode = c.mode;
        play.stage = c.stage;
        EXPECT_EQ(play.StageScriptName(), c.name) << "mode " << c.mode;
    }
}

// Run in a child process: reports the message boxes shown before the exit.
void ReportShownBoxes() {
    // Prints to stderr because that is the output a gtest death test matches, in the order in
    // which the boxes were shown.
    for (const headless::ShownMessageBox& box : headless::TakeShownMessageBoxes()) {
        std::fprintf(stderr, "[%s|%s]", box.caption.c_str(), box.text.c_str());
    }
}

TEST(MissingStageScript, EndsTheGameWithBothMessagesAndExitCodeOne) {
    TempGameFolder folder;
    // The result is ignored on purpose: it does not matter whether the file was there before.
    std::remove((folder.Path() + "/TEXTDATA/CF_Stage2.dat").c_str());
    for (int n = 1; n <= 40; ++n) {
        folder.Write("TEXTDATA/event" + std::to_string(n) + ".dat", "");
    }
    EXPECT_EXIT(
        {
            HeadlessSession session(folder.Path(), headless::Options{false});
            if (session.Boot()) {
                // The game ends the process itself, so nothing after the failing frame runs in
                // this block. An exit handler is the place from which the boxes can still be
                // reported.
                std::atexit(ReportShownBoxes);
                session.StepFrames(40);
                session.Game().RequestStartGame(CShooting::ModeFirst, 0);
                // Moves the requested game on to the stage whose script was removed, before the
                // frames that load it.
                session.Play().stage = 2;
                // If the game survives these frames, the exit with code 0 that follows fails the
                // test, which expects 1.
                session.StepFrames(100);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(1),
        "\\[エラー\\|テキストデータの読み込み失敗\\]\\[ERROR\\|読み込みエラー\\]");
}

}  // namespace stagetest
