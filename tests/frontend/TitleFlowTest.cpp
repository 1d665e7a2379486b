// The title scene from power-on to a started game, driven by the real keys.
#include <gtest/gtest.h>

#include "app/CDxApp.h"
#include "frontend/TitleScene.h"
#include "save/Records.h"

namespace {
// Boots a game for each test and drives the title through its states: loading picture, build-up,
// main menu, then selection, settings or quit. Tests read the scene's state and cursors after each
// key, and count frames where timing matters. Starting a game shows as a pending scene switch,
// with the chosen mode and ship already set in the play scene. A derived fixture first writes a
// stage file, because progress is read while the game starts.
class TitleFlow : public TitleScene {
  protected:
    void SetUp() override { ASSERT_TRUE(session.Boot()); }
};
}  // namespace

TEST_F(TitleFlow, TheLoadingPictureWaitsForTheStartUpFadeThenTheShotKeySkipsIt) {
    // Each tap is counted as two frames, so 18 taps cover 36 of the 37 fade frames. The two frames
    // after the loop pass its end, and only then does the counter run.
    for (int frame = 0; frame < kStartUpFadeFrames - 2; frame += 2) {
        session.Tap(key::Z);
        ASSERT_EQ(Title().introCounter, 0.0f) << frame;
    }
    session.StepFrames(2);
    ASSERT_GE(Title().introCounter, 1.0f);
    ASSERT_LT(Title().introCounter, CStart::kIntroHeld);
    session.Tap(key::Z);
    EXPECT_EQ(Title().introCounter, CStart::kIntroHeld);
    EXPECT_EQ(Title().menuState, CStart::Loading);
    // 255 alpha at 400 a second, then 20 frames of build-up.
    int frames = 0;
    // The frame limit ends the loop should the state never change; the count check then fails.
    while (Title().menuState == CStart::Loading && frames < kFramesLimit) {
        session.Step();
        ++frames;
    }
    // 255 / 400 of a second is about 38 frames at 60 a second.
    EXPECT_NEAR(frames, 38, 2);
    EXPECT_EQ(Title().menuState, CStart::BuildUp);
    EXPECT_EQ(Title().ring.state, CTitleRing::ZoomingIn);
    session.StepFrames(19);
    EXPECT_EQ(Title().menuState, CStart::BuildUp);
    session.Step();
    EXPECT_EQ(Title().menuState, CStart::MainMenu);
}

TEST_F(TitleFlow, WithoutAKeyTheLoadingPictureHoldsForTwoSeconds) {
    session.StepFrames(kStartUpFadeFrames);
    // Ten frames short of the two seconds, so the picture must still be fully opaque. After that
    // the title reaches the menu with no key pressed.
    session.StepFrames(110);
    EXPECT_EQ(Title().menuState, CStart::Loading);
    EXPECT_EQ(Title().loadAlpha, 255);
    StepUntilState(CStart::MainMenu);
}

TEST_F(TitleFlow, TheMainMenuCursorWrapsAndTheBackKeyJumpsToQuit) {
    ReachMainMenu();
    Tap(key::Up);
    EXPECT_EQ(Title().mainCursor, CStart::EntryQuit);
    Tap(key::Down);
    EXPECT_EQ(Title().mainCursor, CStart::EntryStart);
    Tap(key::X);
    EXPECT_EQ(Title().mainCursor, CStart::EntryQuit);
}

TEST_F(TitleFlow, TheCursorWobblesFromMinusTwoToTwo) {
    ReachMainMenu();
    std::vector<int> seen;
    for (int frame = 0; frame < 60; ++frame) {
        session.Step();
        // Keeps a value only when it changes, since the wobble may hold one value for several
        // frames.
        if (seen.empty() || seen.back() != Title().cursorWobble) {
            seen.push_back(Title().cursorWobble);
        }
    }
    // The cycle has five values, so six in a row are sure to include the jump from 2 back to -2,
    // wherever the first one falls.
    ASSERT_GE(seen.size(), 6u);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], seen[i - 1] == 2 ? -2 : seen[i - 1] + 1);
    }
}

TEST_F(TitleFlow, ALockedModeIsRefusedAndAClearedCharacterStartsIt) {
    ReachMainMenu();
    Tap(key::Z);
    ASSERT_EQ(Title().menuState, CStart::Select);
    // Locked: two modes and three characters.
    Tap(key::Down);
    // With two modes the second press wraps to 0, and with three characters Left from 0 wraps to
    // 2.
    Tap(key::Down);
    EXPECT_EQ(Title().modeCursor, 0);
    Tap(key::Left);
    EXPECT_EQ(Title().charCursor, 2);

    // Takes effect on the open screen: from here the cursors wrap over four modes and four
    // characters.
    Play().unlocked = 1;
    Tap(key::Up);
    EXPECT_EQ(Title().modeCursor, 3);
    Tap(key::Right);
    Tap(key::Right);
    EXPECT_EQ(Title().charCursor, 0);
    Tap(key::Left);
    ASSERT_EQ(Title().charCursor, 3);
    // The last mode needs the second mode cleared by the same character. Character 3 has not done
    // so yet, so the key changes nothing.
    Tap(key::Z);
    EXPECT_EQ(Title().menuState, CStart::Select);
    EXPECT_FALSE(session.Game().switching);

    Play().records->stageTable[CShooting::ModeSecond][3] = Records::kStageCleared;
    Tap(key::Z);
    EXPECT_TRUE(session.Game().switching);
    EXPECT_EQ(session.Game().toScene, CGame::ScenePlay);
    EXPECT_EQ(Play().gameMode, CShooting::ModeExtra2);
    EXPECT_EQ(Play().shipType, 3);
}

// Ship 1 has cleared the second mode in the stage file the game starts with.
class TitleFlowWithProgress : public TitleFlow {
  protected:
    void SetUp() override {
        // Rows are modes and columns are ships, so the 6 marks ship 1 in the second mode. The file
        // must exist before the base SetUp boots the game.
        folder.Write("TEXTDATA/mstage.dat", "1 1 1 1\r\n1 6 1 1\r\n1 1 1 1\r\n");
        TitleFlow::SetUp();
    }
};

TEST_F(TitleFlowWithProgress, TheExtraModesOpenToTheShipsTheStageFileSaysHaveCleared) {
    Play().unlocked = 1;
    ReachMainMenu();
    Tap(key::Z);
    ASSERT_EQ(Title().menuState, CStart::Select);
    Tap(key::Up);
    ASSERT_EQ(Title().modeCursor, CShooting::ModeExtra2);
    Tap(key::Left);
    ASSERT_EQ(Title().charCursor, 3);
    Tap(key::Z);
    EXPECT_FALSE(session.Game().switching);
    // From ship 3 the first press wraps to 0 and the second reaches ship 1, the one with progress.
    Tap(key::Right);
    Tap(key::Right);
    ASSERT_EQ(Title().charCursor, 1);
    Tap(key::Z);
    EXPECT_TRUE(session.Game().switching);
    EXPECT_EQ(Play().gameMode, CShooting::ModeExtra2);
    EXPECT_EQ(Play().shipType, 1);
}

TEST_F(TitleFlow, TheBackKeyLeavesTheSelectionForTheMainMenu) {
    ReachMainMenu();
    Tap(key::Z);
    ASSERT_EQ(Title().menuState, CStart::Select);
    EXPECT_EQ(Title().background.state, CTitleBG::Dimming);
    Tap(key::X);
    EXPECT_EQ(Title().menuState, CStart::MainMenu);
    EXPECT_EQ(Title().mainCursor, 0);
    EXPECT_EQ(Title().titleChr.state, CTitleFader::FadingIn);
}

TEST_F(TitleFlow, TheSettingsEntryCrossFadesInAndBackOut) {
    // Set before the screen opens, because the choice is filled from the lives in play at that
    // moment: 4 lives give choice 3.
    Play().startLives = 4;
    ReachMainMenu();
    Tap(key::Down);
    Tap(key::Down);
    Tap(key::Z);
    ASSERT_EQ(Title().menuState, CStart::SettingsFade);
    EXPECT_EQ(Title().livesChoice, 3);
    StepUntilState(CStart::Settings);
    // The step counts up to 40 on the way in and is back at 0 once the main menu returns.
    EXPECT_EQ(Title().slideStep, 40);
    // The bomb key moves to the back entry, which leaves.
    Tap(key::X);
    Tap(key::Z);
    EXPECT_EQ(Title().menuState, CStart::SettingsFade);
    StepUntilState(CStart::MainMenu);
    EXPECT_EQ(Title().slideStep, 0);
}

TEST_F(TitleFlow, TheQuitEntryEndsTheMainLoop) {
    ReachMainMenu();
    Tap(key::Up);
    // A single frame instead of Tap, which would step on after the quit. The request is set in
    // this frame, and the next Step reports the end by returning false.
    session.Step(FrameInput{{key::Z}});
    EXPECT_TRUE(session.Game().app->quitRequested);
    EXPECT_FALSE(session.Step());
}
