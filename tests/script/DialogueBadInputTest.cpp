// Broken dialogue scripts: each gets a defined outcome and the engine never
// reads past the last line.
#include <algorithm>

#include "platform/Headless.h"
#include "script/DialogueEngine.h"

using namespace std::string_literals;

namespace {
// Looks for `part` anywhere in a logged call, so a piece of a file name is enough to find it.
bool AnyCallContains(const std::vector<std::string>& calls, const std::string& part) {
    return std::any_of(calls.begin(), calls.end(), [&part](const std::string& call) {
        return call.find(part) != std::string::npos;
    });
}
}  // namespace

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class DialogueBadInput : public DialogueEngine {};

TEST_F(DialogueBadInput, ABlockWithoutItsDotTakesSixLinesAndRunsTheNextAsACommand) {
    StartFixture("unterminated_block.txt");
    Frame();
    EXPECT_EQ(text.textLines,
              (std::vector<std::string>{"One", "Two", "Three", "Four", "Five", "Six"}));
    // This step closes the block of six. The next two run "Seven" and "End" as commands, one a
    // frame, and an unknown command costs its frame without stopping the script.
    Frame(true);
    // "Seven" is no command; "End" follows.
    EXPECT_EQ(Frame(), CText::Running);
    EXPECT_EQ(Frame(), CText::ScriptEnded);
}

TEST_F(DialogueBadInput, RunningOutOfLinesEndsTheScriptAsEndWould) {
    struct Case {
        const char* fixture;
        int frames;
    };
    // A block cut by the end of the file ends in its own frame; a script
    // without "End" ends on the frame after its last command.
    for (const Case& c : {Case{"block_at_end_of_file.txt", 1}, Case{"no_end.txt", 3}}) {
        StartFixture(c.fixture);
        EXPECT_EQ(FramesToEnd(), c.frames) << c.fixture;
        EXPECT_EQ(text.mode, CText::Ended) << c.fixture;
        EXPECT_TRUE(text.textLines.empty()) << c.fixture;
        EXPECT_EQ(text.leftImage, -1) << c.fixture << ": the portraits are freed as by End";
        EXPECT_EQ(text.cursor, nullptr);
        // The end is reported once. Steps after it return Running even with both keys held, so a
        // caller has to act on the single ScriptEnded.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Frame(true, true), CText::Running) << c.fixture;
        }
    }
}

TEST_F(DialogueBadInput, AnUnknownOrMissingSideLetterDoesNothing) {
    Start(
        "LoadTex face/left.bmp face/right.bmp\nTexDraw X\nTexFront\nTexErase 7\nSetTexStatus Q 2\n"
        "ChangeTex Z cent/1.bmp cent/2.bmp\nTexBack Left\nEnd\n");
    Frame();
    const int left = text.leftImage;
    const int right = text.rightImage;
    for (int i = 0; i < 5; ++i) {
        Frame();
        EXPECT_EQ(text.mode, CText::RunCommand) << "line " << i + 2;
        EXPECT_EQ(text.leftState, CText::Back);
        EXPECT_EQ(text.rightState, CText::Back);
    }
    EXPECT_EQ(text.leftImage, left);
    EXPECT_EQ(text.rightImage, right);
    // Only the first letter counts: "Left" is the left side.
    Frame();
    EXPECT_EQ(text.mode, CText::LeftToBack);
}

TEST_F(DialogueBadInput, AMissingPictureLeavesAnInvalidHandleThatDrawsNothing) {
    Start("LoadTex face/none.bmp face/right.bmp\nTexFront D\nLoadCentTex cent/none.bmp\nEnd\n");
    Frame();
    // The two pictures of one LoadTex stand apart: the missing left one gives -1 while the right
    // one still loads.
    EXPECT_EQ(text.leftImage, -1);
    EXPECT_GT(text.rightImage, 0);
    EXPECT_EQ(text.leftState, CText::Back);
    EXPECT_NE(FramesToEnd(), -1);
    // One entry is on the stack after the end, although LoadCentTex found no picture, so code that
    // walks the stack has to cope with an invalid handle.
    EXPECT_EQ(text.pictureStack.Count(), 1);
}

TEST_F(DialogueBadInput, AFileNameOfTenThousandCharactersIsNeverLoaded) {
    const std::string longName(10000, 'a');
    Start("LoadTex " + longName + ".bmp face/right.bmp 1" + longName +
          "\nChangeTex D face/left.bmp " + longName + "\nChgTexRAndPos " + longName +
          " 7\nChangeBG " + longName + "\nLoadCentTex " + longName + " 1 2 3\nEnd\n");
    EXPECT_NE(FramesToEnd(), -1);
    // Searching for 200 letters instead of the full 10000 also catches a name that was cut short
    // and then passed on.
    EXPECT_FALSE(AnyCallContains(calls, std::string(200, 'a'))) << "no such name reaches the kit";
    // The 7 stands behind the overlong name, so the scan must get past that name and still read
    // the number.
    EXPECT_EQ(text.rightBaseX, 7);
    EXPECT_EQ(text.backgroundImage, -1);
    // ChangeBG turns the background on even when its picture is refused, which leaves it shown
    // with the handle -1.
    EXPECT_TRUE(text.backgroundShown);
}

TEST_F(DialogueBadInput, NamesReachingOutsideTheDataFoldersAreNotOpened) {
    WritePicture("ending/EndBG3.bmp");
    Start(
        "LoadTex ../wndData.bmp /etc/passwd\nChangeTex L C:\\boot.bmp\nChangeTex R "
        "face/../../x.bmp\n"
        "ChangeBG \\\\host\\share\\x.bmp\nChgTexRAndPos ending/EndBG3.bmp\nEnd\n");
    // Five commands and End make six frames, so a refused name takes its frame like a good one.
    EXPECT_EQ(FramesToEnd(), 6);
    // These are pieces of the names, so a path that was joined to a folder or partly rewritten is
    // found too. The third picture starts inside a data folder and climbs out of it, so looking at
    // the start of a name is not enough.
    for (const char* name : {"../wndData.bmp", "/etc/passwd", "C:", "../x.bmp", "host"}) {
        EXPECT_FALSE(AnyCallContains(calls, name)) << name;
    }
    // A subfolder is allowed: the rule turns on leaving the data folders, not on having a slash in
    // the name.
    EXPECT_TRUE(AnyCallContains(calls, "LoadImage BITMAP/ending/EndBG3.bmp img="));
}

TEST_F(DialogueBadInput, NumbersThatDoNotScanKeepTheirDefaults) {
    Start(
        "TextDisp nan nan\nA line\n.\nTextDisp 12abc 99\nB line\n.\nChgTexPos 99999999999 -5\n"
        "SetFontSize\nSetFontSize 100000\nSetFontSize -3\nEnd\n");
    Frame();
    // Neither "nan" scans as a number, so the text stays at 10, 340.
    EXPECT_EQ(text.textX, 10);
    EXPECT_EQ(text.textY, 340);
    Frame(true);
    Frame();
    EXPECT_EQ(text.textX, 12) << "a number ends where its digits end";
    EXPECT_EQ(text.textY, 340) << "and the rest of its word stops the scan";
    Frame(true);
    Frame();
    EXPECT_EQ(text.leftBaseX, 1'000'000'000) << "huge numbers saturate";
    EXPECT_EQ(text.rightBaseX, -5);
    text.leftState = CText::Front;
    // Draws with leftBaseX at a billion and the left side in front; the coordinate must not keep
    // the call from drawing.
    EXPECT_FALSE(DrawnDialogue().empty());
    // Three SetFontSize lines and End: a missing, a huge and a negative size each pass in one
    // frame.
    EXPECT_EQ(FramesToEnd(), 4);
}

TEST_F(DialogueBadInput, AScriptThatCannotBeReadShowsTheGamesMessage) {
    // Takes away boxes shown earlier, so that the one counted below comes from this Load.
    headless::TakeShownMessageBoxes();
    EXPECT_FALSE(text.Load("missing.dat"));
    const std::vector<headless::ShownMessageBox> shown = headless::TakeShownMessageBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "テキストデータの読み込み失敗");
    EXPECT_EQ(shown[0].caption, "エラー");
    EXPECT_EQ(shown[0].style, MessageBoxStyle::OkError);
}

TEST_F(DialogueBadInput, EmptyLinesCutLinesAndBytesAfterTheLastLineFeedAreDropped) {
    // The s suffix keeps the bytes behind the NUL, where a plain literal would end. Two lines
    // remain, SetColor and End; "TexDraw L" has no line feed and is dropped, whereas the spell
    // files' readers accept such a last line.
    Start("\n\nSetColor 1 2 3\n\n\nEnd\0junk\nTexDraw L"s);
    EXPECT_EQ(text.lines.Count(), 2);
    Frame();
    EXPECT_EQ(text.textColour, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(Frame(), CText::ScriptEnded) << "a line ends at a NUL byte";
    WriteScript("empty.dat", "\n\n\nno line feed");
    ASSERT_TRUE(text.Load("empty.dat"));
    // Load succeeds because the file could be read; it is Begin that refuses a script without
    // lines.
    EXPECT_FALSE(text.Begin());
}
