// The dialogue engine running fixture scripts: skipping, animations, the
// text block, the centre pictures and the boss stop.
#include <algorithm>

#include "app/CDxApp.h"
#include "app/CGame.h"

#include "script/DialogueEngine.h"

namespace {
// The whole log entry has to match, so a wrong position, handle or flag in a call counts as the
// call being absent.
bool Contains(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Builds the log entry of a plain draw with transparency on; the background picture, drawn with
// trans=0, would not match it.
std::string DrawAt(int x, int y, int image) {
    return "DrawImage " + std::to_string(x) + " " + std::to_string(y) +
           " img=" + std::to_string(image) + " trans=1";
}
}  // namespace

// Each command takes one frame and each text block one more, as skip is read only on the frame
// after the block appears: 14 + 2 = 16. The animations add no frames of their own while skip is
// held.
TEST_F(DialogueEngine, HoldingSkipRunsAScriptInItsCommandsPlusOneFramePerTextBlock) {
    StartFixture("conversation.txt");
    // 14 commands, two of them text blocks.
    int frames = 0;
    int result = CText::Running;
    // The limit of 100 turns a script that never ends into a failed frame count instead of a
    // hanging test.
    while (result != CText::ScriptEnded && frames < 100) {
        result = Frame(false, true);
        ++frames;
    }
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(text.mode, CText::Ended);
    EXPECT_EQ(text.cursor, nullptr);
    // Every animation reached its end: the erase hid both portraits, the box left.
    EXPECT_EQ(text.leftState, CText::Hidden);
    EXPECT_EQ(text.rightState, CText::Hidden);
    EXPECT_FALSE(text.boxShown);
    EXPECT_EQ(text.textColour, (std::array<int, 3>{255, 128, 0}));
    // The mode stays Ended, yet the result goes back to Running, so a caller that acts on
    // ScriptEnded does so a single time.
    EXPECT_EQ(Frame(false, true), CText::Running) << "the end is reported once";
}

TEST_F(DialogueEngine, ATextBlockWaitsForAdvanceAndDrawsItsLinesInTheBox) {
    StartFixture("conversation.txt");
    // LoadTex, RectDraw (20 steps), TexDraw L (16 steps), then the first block.
    while (text.mode != CText::ShowingText) {
        Frame();
    }
    EXPECT_EQ(text.textLines, std::vector<std::string>{"こんにちは、いい天気ですね。"});
    EXPECT_EQ(text.boxY, 340);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Frame(), CText::Running);
    }
    EXPECT_EQ(text.mode, CText::ShowingText) << "nothing but advance or skip ends a text block";
    // Text starts 20 right of and 15 below the corner of the box: a box at (10, 340) puts the
    // first line at (30, 355).
    const std::vector<std::string> drawn = DrawnDialogue();
    EXPECT_TRUE(Contains(drawn, DrawAt(10, 340, text.boxImage)));
    EXPECT_TRUE(Contains(drawn,
                         "DrawText 30 355 \"こんにちは、いい天気ですね。\" colour=ffffff "
                         "edge=000000"));
    // One frame with advance clears the lines and returns to RunCommand, but does not yet run the
    // next command; that waits for the following frame.
    Frame(true);
    EXPECT_TRUE(text.textLines.empty());
    EXPECT_EQ(text.mode, CText::RunCommand);

    // TexFront L, TexDraw R, then the second block at (20, 300).
    while (text.mode != CText::ShowingText) {
        Frame();
    }
    // The same inset from the corner (20, 300) gives (40, 315), and each further line is 21 pixels
    // lower, so the second is at 336.
    const std::vector<std::string> second = DrawnDialogue();
    EXPECT_TRUE(Contains(second, "DrawText 40 315 \"Line one\" colour=ffffff edge=000000"));
    EXPECT_TRUE(Contains(second, "DrawText 40 336 \"Line two\" colour=ffffff edge=000000"));
}

TEST_F(DialogueEngine, TexDrawThenTexFrontFadesInSixteenPixelsThenStepsFifteenRightAndUp) {
    Start("LoadTex face/left.bmp face/right.bmp\nTexDraw L\nTexFront L\nEnd\n");
    Frame();
    const int left = LoadedHandle("face/left.bmp");
    ASSERT_GT(left, 0);
    // One 0.01 s step per frame at 60 frames a second: 16 frames, blended at 100/255 of its alpha.
    EXPECT_EQ(FramesIn(CText::RunCommand, 1), 1);
    // The frame that reads TexDraw also takes the first step: offset 1 and alpha 16. The 15 frames
    // counted below complete the sixteen steps, and alpha ends at 255 although 16 * 16 would be
    // 256.
    EXPECT_EQ(text.mode, CText::LeftFadeIn);
    EXPECT_EQ(text.leftOffsetX, 1);
    EXPECT_EQ(text.leftAlpha, 16);
    EXPECT_EQ(FramesIn(CText::LeftFadeIn), 15);
    EXPECT_EQ(text.leftOffsetX, 16);
    EXPECT_EQ(text.leftAlpha, 255);
    const std::vector<std::string> faded = DrawnDialogue();
    EXPECT_TRUE(Contains(faded, "SetBlendMode 1 100"));
    EXPECT_TRUE(Contains(faded, DrawAt(-6 + 16, 60, left)));

    // TexFront moves 5 pixels right and up a step. Its own frame goes from 16 to 21 and from 60 to
    // 55, and two more reach 31 and 45. The state is already Front on the first step, before the
    // portrait has arrived.
    Frame();
    EXPECT_EQ(text.mode, CText::LeftToFront);
    EXPECT_EQ(text.leftState, CText::Front);
    EXPECT_EQ(text.leftOffsetX, 21);
    EXPECT_EQ(text.leftY, 55);
    EXPECT_EQ(FramesIn(CText::LeftToFront), 2);
    const std::vector<std::string> front = DrawnDialogue();
    EXPECT_TRUE(Contains(front, DrawAt(-6 + 31, 45, left)));
    EXPECT_FALSE(Contains(front, "SetBlendMode 1 100")) << "a portrait at the front is opaque";
    // No TexDraw R has run, but the loaded right portrait is in the back state by now and is drawn
    // at its place there.
    EXPECT_EQ(text.rightState, CText::Back);
    EXPECT_TRUE(Contains(front, DrawAt(286, 60, LoadedHandle("face/right.bmp"))));
}

TEST_F(DialogueEngine, AnimationsStepEveryHundredthOfASecondButNeverTwiceInAFrame) {
    struct Case {
        float frameDelta;
        int frames;
    };
    // At 0.005 s two frames make up one step, so sixteen steps need 32 frames. At 0.5 s fifty
    // steps would be due in a frame, but one is taken, which keeps a slow frame from making an
    // animation jump.
    for (const Case& c : {Case{0.005f, 32}, Case{0.01f, 16}, Case{0.5f, 16}}) {
        Start("TexDraw R\nEnd\n");
        Frame(false, false, c.frameDelta);
        EXPECT_EQ(1 + FramesIn(CText::RightFadeIn, 1000, c.frameDelta), c.frames)
            << "frame time " << c.frameDelta;
        // The right portrait mirrors the left one: its offsets are negative and move it towards
        // the middle.
        EXPECT_EQ(text.rightOffsetX, -16);
        EXPECT_EQ(text.rightAlpha, 255);
    }
}

TEST_F(DialogueEngine, EveryAnimationEndsOnItsFinalValues) {
    struct Case {
        const char* command;
        int mode;
        int steps;
        int leftOffset;
        int leftY;
        int rightOffset;
        int rightY;
    };
    // D addresses both portraits, and the letters work in lower case too. TexFront D runs here
    // with no fade-in before it and still ends at offset 31 and y 45, so the final place does not
    // depend on earlier commands. A portrait that is not addressed keeps its offset of 0.
    const Case cases[] = {
        {"TexDraw D", CText::BothFadeIn, 16, 16, 60, -16, 60},
        {"TexFront D", CText::BothToFront, 3, 31, 45, -31, 45},
        {"TexBack r", CText::RightToBack, 3, 0, 60, -16, 60},
        {"TexErase l", CText::LeftFadeOut, 16, 0, 60, 0, 60},
    };
    for (const Case& c : cases) {
        Start("LoadTex face/left.bmp face/right.bmp\n" + std::string(c.command) + "\nEnd\n");
        // The first frame runs LoadTex; the second runs the command under test and takes its first
        // step, which is the 1 added to the count below.
        Frame();
        Frame();
        EXPECT_EQ(text.mode, c.mode) << c.command;
        EXPECT_EQ(1 + FramesIn(c.mode), c.steps) << c.command;
        EXPECT_EQ(text.leftOffsetX, c.leftOffset) << c.command;
        EXPECT_EQ(text.leftY, c.leftY) << c.command;
        EXPECT_EQ(text.rightOffsetX, c.rightOffset) << c.command;
        EXPECT_EQ(text.rightY, c.rightY) << c.command;
    }
    // These two checks see what the last case left behind, so TexErase l has to stay at the end of
    // the table.
    EXPECT_EQ(text.leftState, CText::Hidden) << "a fade-out hides the portrait";
    EXPECT_EQ(text.leftAlpha, 0);
}

TEST_F(DialogueEngine, TheBoxSlidesInAndOutInTwentySteps) {
    Start("RectDraw\nRectEnd\nEnd\n");
    Frame();
    EXPECT_TRUE(text.boxShown);
    // Twenty steps of 8 pixels cover the 160 between 500, below the screen, and 340. The first is
    // taken in the command's own frame.
    EXPECT_EQ(text.boxY, 500 - 8);
    EXPECT_EQ(1 + FramesIn(CText::BoxIn), 20);
    EXPECT_EQ(text.boxX, 10);
    EXPECT_EQ(text.boxY, 340);
    // The way out starts at once from 340, and the box counts as shown until the last step has
    // brought it back to 500.
    Frame();
    EXPECT_EQ(text.boxY, 340 + 8);
    EXPECT_EQ(1 + FramesIn(CText::BoxOut), 20);
    EXPECT_EQ(text.boxY, 500);
    EXPECT_FALSE(text.boxShown);
}

TEST_F(DialogueEngine, ASixthCentrePictureFreesTheFirstShown) {
    StartFixture("centre_pictures.txt");
    // Frames of 1/16 s: the zoom loses exactly 0.125 of scale a frame.
    const float frameDelta = 0.0625f;
    std::vector<int> handles;
    for (int n = 1; n <= 6; ++n) {
        // The zoom starts at scale 2. After eight frames it is 2 - 8 * 0.125 = 1, which is not yet
        // below 1, so a ninth is needed. Both 1/16 and 0.125 are exact as floats, so rounding
        // cannot shift the count.
        Frame(false, true, frameDelta);
        ASSERT_EQ(text.mode, CText::CentreZoom);
        handles.push_back(LoadedHandle("cent/" + std::to_string(n) + ".bmp"));
        ASSERT_GT(handles.back(), 0);
        // Skip held or not, the scale drops below 1 on the ninth frame.
        EXPECT_EQ(1 + FramesIn(CText::CentreZoom, 100, frameDelta), 9) << "picture " << n;
        // centrePicture points to a picture only while it zooms; once landed, the picture is found
        // in pictureStack.
        EXPECT_EQ(text.centrePicture, nullptr);
    }
    EXPECT_EQ(text.pictureStack.Count(), 5);
    EXPECT_TRUE(Contains(calls, "FreeImage img=" + std::to_string(handles[0])));
    const std::vector<std::string> drawn = DrawnDialogue();
    // A landed picture is drawn at exactly scale 1 and angle 0, not at the 0.875 that the ninth
    // step would give.
    const auto drawnAtSize = [&drawn](int x, int y, int image) {
        return Contains(drawn, "DrawImageRotated " + std::to_string(x) + " " + std::to_string(y) +
                                   " scale=1.000 angle=0.000 img=" + std::to_string(image) +
                                   " trans=1 turn=0");
    };
    EXPECT_FALSE(drawnAtSize(100, 120, handles[0]));
    // The handles count from 0 and the pictures from 1, so indices 1 to 4 are pictures 2 to 5, the
    // ones that survive beside the sixth.
    for (int n = 1; n < 5; ++n) {
        EXPECT_TRUE(drawnAtSize(240, 240, handles[n])) << "picture " << n + 1;
    }
    EXPECT_TRUE(drawnAtSize(300, 200, handles[5]));
    text.Clear();
    EXPECT_EQ(text.pictureStack.Count(), 0);
}

TEST_F(DialogueEngine, AZoomingPictureTurnsAndFadesIn) {
    Start("LoadCentTex cent/1.bmp 100 120 2\nEnd\n");
    const float frameDelta = 0.125f;
    Frame(false, false, frameDelta);
    const int image = LoadedHandle("cent/1.bmp");
    // The scale falls by 2 a second: 2 - 2 * 0.125 = 1.75, a quarter of the way down to 1. The
    // alpha follows as 255 / 4, cut to 63, and half a turn is 3.142 radians.
    EXPECT_FLOAT_EQ(text.centrePicture->scale, 1.75f);
    const std::vector<std::string> drawn = DrawnDialogue();
    // A quarter of the way: alpha 63, a quarter of two turns.
    EXPECT_TRUE(Contains(drawn, "SetBlendMode 1 63"));
    EXPECT_TRUE(Contains(drawn, "DrawImageRotated 100 120 scale=1.750 angle=3.142 img=" +
                                    std::to_string(image) + " trans=1 turn=0"));
    // A blend mode stays set until it is changed, so without this call whatever is drawn next
    // would be faded as well.
    EXPECT_TRUE(Contains(drawn, "SetBlendMode 0 0"));
    Frame(false, true, frameDelta);
    EXPECT_EQ(text.mode, CText::CentreZoom) << "skip does not shorten the zoom";
}

TEST_F(DialogueEngine, StopTimeWaitsItsSecondsOrUntilSkipAndIgnoresNonPositiveTimes) {
    Start("StopTime 0.09\nStopTime 5\nStopTime 0\nStopTime -1\nStopTime nan\nStopTime\nEnd\n");
    const float frameDelta = 0.02f;
    // The command's frame already counts towards the wait: after four frames 0.08 s have passed,
    // less than 0.09, and the fifth ends it.
    Frame(false, false, frameDelta);
    EXPECT_EQ(text.mode, CText::Waiting);
    EXPECT_EQ(1 + FramesIn(CText::Waiting, 100, frameDelta), 5);
    Frame(false, false, frameDelta);
    EXPECT_EQ(text.mode, CText::Waiting);
    Frame(false, true, frameDelta);
    EXPECT_EQ(text.mode, CText::RunCommand);
    // The third to sixth waits are 0, -1, nan and a missing number. Each uses up the frame of its
    // command but never enters Waiting. The nan case matters because every ordered comparison with
    // it is false.
    for (int i = 0; i < 4; ++i) {
        Frame(false, false, frameDelta);
        EXPECT_EQ(text.mode, CText::RunCommand) << "wait " << i + 3;
    }
    EXPECT_EQ(Frame(), CText::ScriptEnded);
}

TEST_F(DialogueEngine, SetColorKeepsEachChannelOutsideTheRange) {
    struct Case {
        const char* line;
        std::array<int, 3> colour;
    };
    // The cases build on each other. 300, -1 and 256 are outside 0 to 255, so those channels keep
    // the value of the line before. A channel that is not given becomes 255, and nan ends the
    // scan, so the zeros after it are not read and all three become 255.
    const Case cases[] = {
        {"SetColor 10 20 30", {10, 20, 30}},   {"SetColor 300 0 0", {10, 0, 0}},
        {"SetColor -1 256 7", {10, 0, 7}},     {"SetColor 5", {5, 255, 255}},
        {"SetColor nan 0 0", {255, 255, 255}},
    };
    std::string script;
    // All lines go into one script, so the colour carries over from case to case; a fresh start
    // for each would lose the values to be kept.
    for (const Case& c : cases) {
        script += std::string(c.line) + "\n";
    }
    Start(script + "End\n");
    for (const Case& c : cases) {
        Frame();
        EXPECT_EQ(text.textColour, c.colour) << c.line;
    }
}

TEST_F(DialogueEngine, ReadDisconStopsForTheBossUntilResumed) {
    StartFixture("boss_talk.txt");
    EXPECT_FALSE(text.Resume()) << "only a stopped script resumes";
    int result = CText::Running;
    for (int frames = 0; result == CText::Running && frames < 100; ++frames) {
        // Advance is held so that the text blocks before the cue do not stop the script.
        result = Frame(true);
    }
    EXPECT_EQ(result, CText::BossCue);
    EXPECT_EQ(text.mode, CText::StoppedForBoss);
    for (int i = 0; i < 5; ++i) {
        // Neither advance nor skip gets past the stop, and the cue is not reported again; only
        // Resume lets the script go on.
        EXPECT_EQ(Frame(true, true), CText::Running);
    }
    EXPECT_EQ(text.mode, CText::StoppedForBoss);
    ASSERT_TRUE(text.Resume());
    Frame();
    EXPECT_EQ(text.textLines, std::vector<std::string>{"After the fight."});
}

TEST_F(DialogueEngine, ClearEndsEverythingButKeepsTheScript) {
    Start("LoadTex face/left.bmp face/right.bmp\nTexDraw D\nEnd\n");
    text.ShowNotice("Life Extended", 200, 10);
    Frame();
    // The first frame loads the portraits, the second takes a step of the fade-in, so the offsets
    // and states checked below were really changed before Clear.
    Frame();
    const int left = LoadedHandle("face/left.bmp");
    text.Clear();
    EXPECT_TRUE(Contains(headless::TakeCallLog(), "FreeImage img=" + std::to_string(left)));
    EXPECT_EQ(text.leftImage, -1);
    EXPECT_EQ(text.mode, CText::Ended);
    EXPECT_EQ(text.boxX, -500);
    EXPECT_EQ(text.boxY, 300);
    EXPECT_EQ(text.leftOffsetX, 0);
    EXPECT_EQ(text.rightOffsetX, 0);
    EXPECT_EQ(text.leftState, CText::Hidden);
    EXPECT_EQ(text.notice.state, CNoticeLine::Hidden);
    EXPECT_TRUE(DrawnDialogue().empty());
    // All three lines are still loaded after Clear. FreeScript is what drops them, and Begin then
    // has no script to run and returns false.
    EXPECT_EQ(text.lines.Count(), 3);
    text.FreeScript();
    EXPECT_EQ(text.lines.Count(), 0);
    EXPECT_FALSE(text.Begin()) << "nothing to begin";
}

TEST_F(DialogueEngine, TheBackgroundPictureIsDrawnUntilClearedAndFreedOnce) {
    WritePicture("ending/EndBG3.bmp");
    Start("ChangeBG ending/EndBG3.bmp\nEnd\n");
    Frame();
    EXPECT_EQ(session.Game().app->frameDelta, 0.0f) << "a new background restarts the frame clock";
    const int background = LoadedHandle("ending/EndBG3.bmp");
    ASSERT_GT(background, 0);
    text.DrawBackground();
    EXPECT_TRUE(Contains(headless::TakeCallLog(),
                         "DrawImage 0 0 img=" + std::to_string(background) + " trans=0"));
    text.Clear();
    text.SetBackground("ending/EndBG3.bmp");
    // The log was emptied after DrawBackground, so the count covers just Clear and the
    // SetBackground after it. A handle kept after Clear would show up here as a second FreeImage.
    const std::vector<std::string> log = headless::TakeCallLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "FreeImage img=" + std::to_string(background)), 1)
        << "Clear frees it; the next picture must not free that handle again";
}
