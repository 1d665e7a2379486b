// The scene manager and its fades, driven through the real start-up path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CDxApp.h"
#include "app/CFade.h"
#include "app/CGame.h"
#include "app/KeyState.h"
#include "frontend/CStart.h"
#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "support/TempGameFolder.h"
#include "tools/runner/HeadlessSession.h"

namespace {
FrameInput Holding(int scanCode) {
    FrameInput input;
    input.keysHeld.push_back(scanCode);
    return input;
}

struct BootedGame : ::testing::Test {
    TempGameFolder folder;
    HeadlessSession session{folder.Path()};
    void SetUp() override { ASSERT_TRUE(session.Boot()); }
};
}  // namespace

TEST_F(BootedGame, TheTitleTakesItsFirstKeyAfterTheStartUpFade) {
    CGame& game = session.Game();
    // 0.1 s held black, then 0.51 s brightening at 60 frames per second: 37 frames.
    for (int frame = 1; frame <= 36; ++frame) {
        session.Step(Holding(key::Z));
        ASSERT_FALSE(game.titleScene->active) << "frame " << frame;
        ASSERT_EQ(game.keyTable[34], keystate::Up) << "keys read as released during a fade";
    }
    session.Step(Holding(key::Z));
    EXPECT_TRUE(game.titleScene->active);
    EXPECT_FALSE(game.switching);
    // The key held through the transition reads as newly pressed after it.
    session.Step(Holding(key::Z));
    EXPECT_EQ(game.keyTable[34], keystate::Pressed);
    session.Step(Holding(key::Z));
    EXPECT_EQ(game.keyTable[34], keystate::Held);
}

TEST_F(BootedGame, StartingAGameSwitchesAtBlackAndPlaysAfterTheFadeIn) {
    // Mode 1, ship 2, stage 1 reads stage script 1 and dialogue script 1 + 5 * 2.
    folder.WriteScrambled("TEXTDATA/CF_Stage1.dat", "Wait 10000\n");
    folder.WriteScrambled("TEXTDATA/event11.dat", "End\n");
    CGame& game = session.Game();
    session.StepFrames(40);
    game.RequestStartGame(CShooting::ModeSecond, 2);
    EXPECT_FALSE(game.titleScene->active);
    EXPECT_EQ(game.playScene->gameMode, CShooting::ModeSecond);
    EXPECT_EQ(game.playScene->shipType, 2);
    EXPECT_FLOAT_EQ(game.playScene->scoreRate, 4.0f);

    int framesToSwitch = 0;
    while (game.currentSceneId != CGame::ScenePlay && framesToSwitch < 100) {
        session.Step();
        ++framesToSwitch;
    }
    // Full brightness held 0.1 s, darkened over 0.51 s, then one frame at black.
    EXPECT_EQ(framesToSwitch, 38);
    EXPECT_FALSE(game.playScene->active);

    int framesToPlay = 0;
    while (!game.playScene->active && framesToPlay < 100) {
        session.Step();
        ++framesToPlay;
    }
    EXPECT_EQ(framesToPlay, 37);
    EXPECT_FALSE(game.switching);
    EXPECT_EQ(game.fromScene, -1);
}

TEST_F(BootedGame, ASlowFrameFinishesAFadeInOneStepWithTheLevelClamped) {
    CGame& game = session.Game();
    FrameInput stall;
    stall.deltaMs = 2000.0;
    session.Step(stall);
    EXPECT_FLOAT_EQ(session.Game().app->frameDelta, 2.0f);
    EXPECT_EQ(game.fade->fadeState, CFade::Idle);
    EXPECT_FLOAT_EQ(game.fade->level, 0.0f);
    EXPECT_TRUE(game.titleScene->active);
}

TEST_F(BootedGame, AltF4AndClosingTheWindowEndTheLoop) {
    FrameInput altF4;
    altF4.keysHeld = {key::LeftAlt, key::F4};
    EXPECT_TRUE(session.Step());
    EXPECT_FALSE(session.Step(altF4));
}

TEST_F(BootedGame, ClosingTheWindowEndsTheLoop) {
    EXPECT_TRUE(session.Step());
    headless::RequestClose();
    EXPECT_FALSE(session.Step());
}

TEST_F(BootedGame, FramesFallDueOnAFixedGridAndFrameDeltaIsTheMeasuredFrame) {
    CDxApp& app = *session.Game().app;
    // The first frame, with no present before it, is shown as soon as it is drawn:
    // neither the start-up nor the frame waits.
    const double startedUp = GetClockMs();
    headless::SetCallLogEnabled(true);
    FrameInput first;
    first.deltaMs = 5.0;
    session.Step(first);
    const std::vector<std::string> firstCalls = headless::TakeCallLog();
    ASSERT_GE(firstCalls.size(), 2u);
    EXPECT_EQ(firstCalls[firstCalls.size() - 2], "FlushDrawing");
    EXPECT_EQ(firstCalls.back(), "PresentFrame");
    EXPECT_NEAR(app.frameDelta, 0.005f, 1e-6f);
    const double start = GetClockMs();
    EXPECT_NEAR(start - startedUp, 5.0, 1e-3);
    double summedMs = app.frameDelta * 1000.0;

    struct Case {
        double frameMs;
        float expectedDelta;
        // When the frame is presented: whole intervals and milliseconds after the first.
        int presentIntervals;
        double presentExtraMs;
    };
    const float interval = app.frameInterval * 0.001f;
    // The grid runs from the first present, not from the start of the frame after it.
    // A quick frame waits for its due time; one late by less than an interval is made
    // up by a shorter next one; one further behind starts a fresh grid and is passed
    // on in full.
    const Case cases[] = {{3.0, 0.003f, 1, 0.0},     {5.0, interval - 0.003f, 2, 0.0},
                          {20.0, 0.02f, 3, 0.0},     {0.0, 2.0f * interval - 0.02f, 4, 0.0},
                          {50.0, 0.05f, 4, 50.0},    {0.0, interval, 5, 50.0},
                          {16.0, interval, 6, 50.0}, {0.0, interval, 7, 50.0}};
    for (const Case& c : cases) {
        FrameInput input;
        input.deltaMs = c.frameMs;
        headless::TakeCallLog();
        session.Step(input);
        summedMs += app.frameDelta * 1000.0;
        EXPECT_NEAR(app.frameDelta, c.expectedDelta, 1e-6f) << c.frameMs << " ms";
        // The wait sits between the drawing, carried out in full, and the present, so the
        // present keeps the grid.
        const std::vector<std::string> calls = headless::TakeCallLog();
        ASSERT_GE(calls.size(), 4u);
        EXPECT_EQ(calls.front(), "ClearScreen");
        EXPECT_EQ(calls[calls.size() - 3], "FlushDrawing");
        EXPECT_EQ(calls.back(), "PresentFrame");
        const std::string& wait = calls[calls.size() - 2];
        ASSERT_EQ(wait.rfind("WaitUntilClockMs ", 0), 0u) << wait;
        EXPECT_NEAR(std::stod(wait.substr(wait.find(' '))) - start,
                    c.presentIntervals * double(app.frameInterval) + c.presentExtraMs, 1e-3)
            << c.frameMs << " ms";
    }
    headless::SetCallLogEnabled(false);
    // The game's clock is the wall clock: a frame that starts on the last present has
    // been given all the time since the start-up.
    const double lastPresent = GetClockMs();
    FrameInput onGrid;
    onGrid.deltaMs = 0.0;
    session.Step(onGrid);
    summedMs += app.frameDelta * 1000.0;
    EXPECT_NEAR(summedMs, lastPresent - startedUp, 1e-3);
}

TEST_F(BootedGame, MovingBombToButtonOneSwapsThePadRolesButKeepsTheKeys) {
    CGame& game = session.Game();
    CShooting& play = *game.playScene;
    session.StepFrames(40);
    play.Bind(static_cast<int>(Action::Bomb), 34);
    EXPECT_EQ(play.keyConfig, (KeyConfig{32, 34, 9, 27, 12}));

    session.Step(Holding(key::Z));
    EXPECT_TRUE(game.titleScene->IsAction(play.keyConfig, Action::Shot, keystate::Pressed));
    EXPECT_FALSE(game.titleScene->IsAction(play.keyConfig, Action::Bomb, keystate::Pressed));
    session.Step();
    session.Step(Holding(key::X));
    EXPECT_TRUE(game.titleScene->IsAction(play.keyConfig, Action::Bomb, keystate::Pressed));
    // Two frames up, so the button reads as newly pressed rather than pressed again.
    session.StepFrames(2);
    FrameInput buttonOne;
    buttonOne.padState = 0x10;
    session.Step(buttonOne);
    EXPECT_TRUE(game.titleScene->IsAction(play.keyConfig, Action::Bomb, keystate::Pressed));

    play.ResetBindings();
    EXPECT_EQ(play.keyConfig, kDefaultKeyConfig);
    play.Bind(7, 12);  // an entry outside 0..4 binds the shot entry
    EXPECT_EQ(play.keyConfig, (KeyConfig{12, 32, 9, 27, 34}));
    EXPECT_EQ(play.GetBinding(-3), 12);
}

TEST_F(BootedGame, HoldingAKeyAndItsPadButtonTogetherActsAsOneKey) {
    CGame& game = session.Game();
    session.StepFrames(40);
    FrameInput both = Holding(key::Z);
    both.padState = 0x10;
    session.Step(both);
    EXPECT_EQ(game.keyTable[34], keystate::Pressed);
    FrameInput padOnly;
    padOnly.padState = 0x10;
    session.Step(padOnly);
    EXPECT_EQ(game.keyTable[34], keystate::Held);
    session.Step();
    EXPECT_EQ(game.keyTable[34], keystate::Released);
    session.Step();
    EXPECT_EQ(game.keyTable[34], keystate::Up);
}
