// The ending scene in the running game: which ending a cleared game gets, its
// picture and music, skipping it, and where the game goes after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/CGame.h"
#include "frontend/CStart.h"
#include "platform/Headless.h"
#include "platform/KeyCodes.h"
#include "play/CShooting.h"
#include "play/StageEndState.h"
#include "player/CJiki.h"
#include "player/PlayerState.h"
#include "script/CEvent.h"
#include "script/CText.h"
#include "support/PlaySceneTest.h"

namespace {
// A short ending: a picture change, one text block to read and the end.
constexpr const char* kEnding =
    "LoadTex a.bmp b.bmp\nRectDraw\nTextDisp\nおしまい\n.\nRectEnd\nEnd\n";

bool Contains(const std::vector<std::string>& log, const std::string& text) {
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

class EndingScene : public PlaySceneTest {
  protected:
    EndingScene() {
        WriteOpeningStages();
        WriteStageDialogues();
        folder.WriteScrambled("TEXTDATA/CF_Stage5.dat", kQuietStage);
    }

    void WriteEnding(int number, const std::string& plain = kEnding) {
        folder.WriteScrambled("TEXTDATA/end" + std::to_string(number) + ".dat", plain);
    }

    // Stage 5 of `mode` cleared by `ship` with `continuesLeft`: the play scene asks for the
    // ending, and the frames run until the fade into it (or into the title) has ended.
    // From the title when the game has already run, so that cases can follow each other.
    void ClearTheLastStage(int mode, int ship, int continuesLeft) {
        const PlayStart start{.mode = mode,
                              .ship = ship,
                              .stage = CShooting::kLastStage,
                              .until = PlayStart::FadeEnds};
        if (session.FramesRun() == 0) {
            EnterPlay(start);
        } else {
            ASSERT_TRUE(session.EnterPlay(start));
        }
        Play().continues = continuesLeft;
        headless::SetCallLogEnabled(true);
        Game().RequestEnding();
        FramesUntil([&] { return !Game().switching; }, 200);
        log = headless::TakeCallLog();
        headless::SetCallLogEnabled(false);
    }

    // Frames with `keys` held until the game is in a scene again after leaving the ending.
    int LeaveTheEnding(std::initializer_list<int> keys, int limit = 600) {
        int frames = 0;
        while (Game().currentSceneId == CGame::SceneEvent && frames < limit) {
            Frame(keys);
            ++frames;
        }
        FramesUntil([&] { return !Game().switching; }, 200);
        return frames;
    }

    // After a staff roll the play scene goes back to the title, as its results key does.
    void BackToTitle() {
        if (Game().currentSceneId == CGame::ScenePlay) {
            Game().RequestReturnToTitle();
            FramesUntil([&] { return !Game().switching; }, 200);
        }
    }

    CGame& Game() { return session.Game(); }
    CEvent& Event() { return *session.Game().eventScene; }
    CText& Text() { return *session.Game().text; }

    std::vector<std::string> log;
};
}  // namespace

TEST_F(EndingScene, EachCharacterHasAnEndingWithAndWithoutAContinue) {
    struct Case {
        int mode;
        int ship;
        int continuesLeft;
        int number;
        const char* track;
    };
    const Case cases[] = {
        {CShooting::ModeSecond, 2, 3, 2, "MSCDATA/ending1.ogg"},
        {CShooting::ModeSecond, 2, 2, 10, "MSCDATA/ending2.ogg"},
        {CShooting::ModeFirst, 0, 3, 0, "MSCDATA/ending1.ogg"},
        {CShooting::ModeFirst, 3, 0, 11, "MSCDATA/ending2.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ship " + std::to_string(c.ship) + ", continues left " +
                     std::to_string(c.continuesLeft));
        WriteEnding(c.number);
        ClearTheLastStage(c.mode, c.ship, c.continuesLeft);
        ASSERT_EQ(Game().currentSceneId, CGame::SceneEvent);
        EXPECT_TRUE(Event().active);
        EXPECT_TRUE(Event().running);
        EXPECT_EQ(Text().fileName, "end" + std::to_string(c.number) + ".dat");
        EXPECT_TRUE(
            Contains(log, "LoadImage BITMAP/ending/EndBG" + std::to_string(c.number) + ".bmp "));
        EXPECT_TRUE(Contains(log, std::string("LoadSound ") + c.track));
        EXPECT_EQ(Event().keys, Play().keyConfig);
        LeaveTheEnding({key::S});
        BackToTitle();
    }
}

TEST_F(EndingScene, AMissingEndingScriptGoesToTheTitle) {
    ClearTheLastStage(CShooting::ModeSecond, 2, 2);
    EXPECT_EQ(Game().currentSceneId, CGame::SceneTitle);
    EXPECT_TRUE(Game().titleScene->active);
    EXPECT_FALSE(Event().active);
    EXPECT_FALSE(Event().running);
    EXPECT_FALSE(Contains(log, "LoadImage BITMAP/ending/"));
    EXPECT_FALSE(Contains(log, "LoadSound MSCDATA/ending"));
    const std::vector<headless::ShownMessageBox> boxes = headless::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "テキストデータの読み込み失敗");
}

TEST_F(EndingScene, TheShotKeyReadsTheEndingThroughToTheStaffRoll) {
    WriteEnding(2);
    ClearTheLastStage(CShooting::ModeSecond, 2, CShooting::kFullContinues);
    // Nothing moves on by itself: the text block waits for the key.
    Frames(300);
    EXPECT_EQ(Game().currentSceneId, CGame::SceneEvent);
    EXPECT_EQ(Text().mode, CText::ShowingText);
    Frames(2, {key::Z});
    Frames(60);
    EXPECT_FALSE(Event().running);
    LeaveTheEnding({});
    EXPECT_EQ(Game().currentSceneId, CGame::ScenePlay);
    EXPECT_EQ(Play().gameMode, CShooting::ModeStaffRoll);
}

TEST_F(EndingScene, HoldingSkipRunsTheEndingInAFewFramesToTheStaffRollOrTheTitle) {
    struct Case {
        int continuesLeft;
        int number;
        int scene;
    };
    const Case cases[] = {
        {CShooting::kFullContinues, 1, CGame::ScenePlay},
        {1, 9, CGame::SceneTitle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("continues left " + std::to_string(c.continuesLeft));
        WriteEnding(c.number);
        ClearTheLastStage(CShooting::ModeFirst, 1, c.continuesLeft);
        const int frames = LeaveTheEnding({key::S});
        // One frame a command and one for the text block; the rest is the fade out.
        EXPECT_LE(frames, 8 + 40);
        EXPECT_EQ(Game().currentSceneId, c.scene);
        EXPECT_FALSE(Game().switching);
        EXPECT_EQ(Event().music, -1);
        EXPECT_EQ(Text().lines.Count(), 0);
        BackToTitle();
    }
}

TEST_F(EndingScene, AnEndingThatEndsDuringTheFadeInStillLeadsOn) {
    WriteEnding(0, "End\n");
    ClearTheLastStage(CShooting::ModeFirst, 0, CShooting::kFullContinues);
    LeaveTheEnding({});
    EXPECT_EQ(Game().currentSceneId, CGame::ScenePlay);
    EXPECT_EQ(Play().gameMode, CShooting::ModeStaffRoll);
}

TEST_F(EndingScene, AnEndingScriptWithoutLinesGoesToTheTitle) {
    WriteEnding(8, "\n\n");
    ClearTheLastStage(CShooting::ModeFirst, 0, 0);
    EXPECT_EQ(Game().currentSceneId, CGame::SceneTitle);
    EXPECT_TRUE(Game().titleScene->active);
    EXPECT_FALSE(Contains(log, "LoadSound MSCDATA/ending"));
}

TEST_F(EndingScene, ABossCueOrAMissingEndDoesNotStopAnEnding) {
    const char* const scripts[] = {
        "StopTime 1\nReadDiscon\nStopTime 0.1\nEnd\n",
        "StopTime 1\nTextDisp\nThe last line, and no end.\n",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        WriteEnding(8, script);
        ClearTheLastStage(CShooting::ModeFirst, 0, 0);
        ASSERT_EQ(Game().currentSceneId, CGame::SceneEvent);
        LeaveTheEnding({key::S}, 200);
        EXPECT_EQ(Game().currentSceneId, CGame::SceneTitle);
    }
}

TEST_F(EndingScene, WithTheMusicOffNoEndingMusicIsLoadedOrFreed) {
    WriteEnding(3);
    EnterPlay({.mode = CShooting::ModeFirst, .ship = 3, .stage = CShooting::kLastStage});
    Play().musicOff = 1;
    headless::SetCallLogEnabled(true);
    Game().RequestEnding();
    FramesUntil([&] { return !Game().switching; }, 200);
    ASSERT_EQ(Game().currentSceneId, CGame::SceneEvent);
    LeaveTheEnding({key::S});
    const std::vector<std::string> calls = headless::TakeCallLog();
    headless::SetCallLogEnabled(false);
    EXPECT_EQ(Game().currentSceneId, CGame::ScenePlay);
    EXPECT_FALSE(Contains(calls, "LoadSound MSCDATA/ending"));
    EXPECT_EQ(Event().music, -1);
}

TEST_F(EndingScene, TheStaffRollIsStageOneOfTheGameJustPlayedWithFullPower) {
    WriteEnding(2);
    folder.WriteScrambled("TEXTDATA/EX_Stage3.dat", "Wait 0.5\nEnd\n");
    // The staff roll's dialogue is the first stage's of the mode just played: 1 + 5 × ship.
    folder.WriteScrambled("TEXTDATA/event11.dat", "End\n");
    ClearTheLastStage(CShooting::ModeSecond, 2, CShooting::kFullContinues);
    headless::SetCallLogEnabled(true);
    LeaveTheEnding({key::S});
    const std::vector<std::string> calls = headless::TakeCallLog();
    headless::SetCallLogEnabled(false);
    ASSERT_EQ(Game().currentSceneId, CGame::ScenePlay);
    EXPECT_TRUE(Play().active);
    EXPECT_EQ(Play().gameMode, CShooting::ModeStaffRoll);
    EXPECT_EQ(Play().stage, 1);
    EXPECT_EQ(Text().fileName, "event11.dat");
    EXPECT_EQ(Play().player->power, CJiki::kMaxPower);
    EXPECT_TRUE(Contains(calls, "LoadImage BITMAP/system/staffRollStr.dds "));
    EXPECT_TRUE(Contains(calls, "LoadImage BITMAP/system/endChara.bmp "));
    EXPECT_TRUE(Contains(calls, "LoadImage BITMAP/MSCTitle/stage8.dds "));
    EXPECT_TRUE(Contains(calls, "LoadSound MSCDATA/ending1.ogg"));
    EXPECT_TRUE(Contains(calls, "LoadSound MSCDATA/score.ogg"));

    // The staff-roll script runs to its end, and its results key goes back to the title.
    FramesUntil([&] { return Play().stageEnd->state == StageEndState::Cleared; }, 200);
    ASSERT_EQ(Play().stageEnd->state, StageEndState::Cleared);
    Play().stageEnd->prompt = StageEndState::ClearedPrompt;
    Frames(2, {key::Z});
    FramesUntil([&] { return !Game().switching; }, 200);
    EXPECT_EQ(Game().currentSceneId, CGame::SceneTitle);
    EXPECT_TRUE(Game().titleScene->active);
}

TEST_F(EndingScene, AGameStartedInTheStaffRollModeIsTheStaffRoll) {
    ASSERT_TRUE(session.Boot());
    headless::SetCallLogEnabled(true);
    ASSERT_TRUE(session.EnterPlay({.mode = CShooting::ModeStaffRoll, .ship = 1}));
    const std::vector<std::string> calls = headless::TakeCallLog();
    headless::SetCallLogEnabled(false);
    EXPECT_EQ(Play().gameMode, CShooting::ModeStaffRoll);
    EXPECT_EQ(Play().player->power, CJiki::kMaxPower);
    EXPECT_EQ(Text().fileName, "event6.dat");
    EXPECT_TRUE(Contains(calls, "LoadImage BITMAP/system/staffRollStr.dds "));
}

// The staff roll's end draws no results panel: the ship's picture closes over the whole
// screen in 32 strips, the last one at x 620, and the results key then goes to the title.
TEST_F(EndingScene, TheStaffRollEndsBehindTheShipsPictureAndLeadsToTheTitle) {
    EnterPlay({.mode = CShooting::ModeStaffRoll, .ship = 2});
    Play().StageCleared();
    const std::string picture = "img=" + std::to_string(Play().playerState->resultPicture);
    const std::string lastStrip = "DrawImageRect 620 0 620 0 20 480 " + picture;
    const std::string panelStrip = "DrawImageRect 60 60 5 0 ";
    headless::SetCallLogEnabled(true);
    FramesUntil([&] { return Play().stageEnd->prompt != StageEndState::NoPrompt; }, 600);
    Frame({});
    log = headless::TakeCallLog();
    headless::SetCallLogEnabled(false);
    EXPECT_TRUE(Contains(log, lastStrip));
    EXPECT_FALSE(Contains(log, panelStrip));
    Frame({key::Z});
    FramesUntil([&] { return !Game().switching; }, 200);
    EXPECT_EQ(Game().currentSceneId, CGame::SceneTitle);
}
