// The stage dialogue in the real play scene: its loading at stage start, the
// freeze while it runs, the boss cue and the notice line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/CGame.h"
#include "enemy/CEnemy.h"
#include "platform/KeyCodes.h"
#include "play/CShooting.h"
#include "player/CJiki.h"
#include "script/CText.h"
#include "services/AudioState.h"
#include "support/PlaySceneTest.h"

namespace {
// With 20 ms a frame, every frame is long enough for one animation step, and twenty of them drop a
// notice in.
constexpr double kFrameMs = 20.0;

// Opened as binary so that line ends and Japanese text reach the script unchanged.
std::string Fixture(const std::string& name) {
    std::ifstream file(std::string(ZENTARI_TEST_FIXTURES) + "/dialogue/" + name, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// A boss that has arrived and waits for its dialogue's cue.
class WaitingBoss : public CEnemy {
  public:
    explicit WaitingBoss(CShooting* scene)
        : CEnemy(scene, -1, 64, 64, 170, 111, HitRect{0, 0, 64, 64}, kEnemyShotMargin, 0, 0) {
        invincible = true;
    }
    // The boss does nothing by itself, so a change to its invincibility or life bar must come from
    // the scene.
    void Update(float frameDelta) override {}
};

class StageDialogue : public PlaySceneTest {
  protected:
    StageDialogue() : PlaySceneTest(kFrameMs) { WriteOpeningStages(); }

    // Has to be called before Enter, because the script is loaded when the stage starts.
    void WriteDialogue(int number, const std::string& plain) {
        folder.WriteScrambled("TEXTDATA/event" + std::to_string(number) + ".dat", plain);
    }

    void Enter(int mode, int ship) {
        EnterPlay({.mode = mode, .ship = ship, .deltaMs = kFrameMs, .until = PlayStart::FadeEnds});
    }

    // A boss arrives and starts its talk, as the boss framework does.
    WaitingBoss* StartBossTalk() {
        auto* boss = new WaitingBoss(&Play());
        Play().boss = boss;
        // Begin succeeds only with a loaded script. Setting talking afterwards is what makes the
        // scene run the dialogue and hold play still.
        EXPECT_TRUE(Text().Begin());
        Play().talking = 1;
        return boss;
    }

    CText& Text() { return *session.Game().text; }
};
}  // namespace

TEST_F(StageDialogue, EachModeAndShipHasItsOwnDialogueScriptNumber) {
    ASSERT_TRUE(session.Boot());
    struct Case {
        int mode;
        int stage;
        int ship;
        int number;
    };
    // In the first two modes the number is stage + 5 * ship, so stage 5 with ship 3 gives 20. The
    // extra modes have two numbers a ship: 25 + 2 * ship and 26 + 2 * ship, so ship 3 gives 31 in
    // the first.
    const Case cases[] = {
        {CShooting::ModeFirst, 1, 0, 1},   {CShooting::ModeSecond, 3, 0, 3},
        {CShooting::ModeFirst, 5, 3, 20},  {CShooting::ModeSecond, 2, 2, 12},
        {CShooting::ModeExtra1, 1, 0, 25}, {CShooting::ModeExtra1, 1, 3, 31},
        {CShooting::ModeExtra2, 1, 0, 26}, {CShooting::ModeExtra2, 1, 2, 30},
    };
    for (const Case& c : cases) {
        Play().gameMode = c.mode;
        Play().stage = c.stage;
        Play().shipType = c.ship;
        EXPECT_EQ(Play().StageDialogueNumber(), c.number)
            << "mode " << c.mode << " stage " << c.stage << " ship " << c.ship;
    }
}

TEST_F(StageDialogue, StartingAStageLoadsItsDialogueScript) {
    WriteDialogue(27, "RectDraw\nReadDiscon\nEnd\n");
    Enter(CShooting::ModeExtra1, 1);
    EXPECT_EQ(Text().fileName, "event27.dat");
    EXPECT_EQ(Text().lines.Count(), 3);
    EXPECT_EQ(Play().talking, 0) << "the boss starts the talk, not the stage";
}

TEST_F(StageDialogue, AStageWithoutItsDialogueScriptEndsTheGame) {
    // The threadsafe style runs the test again in a fresh process for the part that exits, instead
    // of going on from a fork of this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Enter(CShooting::ModeFirst, 2);
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "");
}

TEST_F(StageDialogue, PlayStandsStillWhileTheBossTalksAndTheCueStartsTheFight) {
    WriteDialogue(1, Fixture("boss_talk.txt"));
    Enter(CShooting::ModeFirst, 0);
    WaitingBoss* boss = StartBossTalk();
    const float startX = Play().player->x;
    headless::SetCallLogEnabled(true);
    // Thirty frames bring in the box and the text while Right is held, which neither moves the
    // player nor ends the text block.
    for (int i = 0; i < 30; ++i) {
        Frame({key::Right});
    }
    EXPECT_EQ(Play().player->x, startX) << "no player control while talking";
    EXPECT_EQ(Text().mode, CText::ShowingText);
    const std::vector<std::string> drawn = headless::TakeCallLog();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(),
                        "DrawText 30 355 \"Before the fight.\" colour=ffffff edge=000000"),
              drawn.end());

    AdvanceUntilStopped();
    EXPECT_EQ(Text().mode, CText::StoppedForBoss);
    // The cue has three effects: the boss can be hit, its life bar appears and its music starts.
    EXPECT_FALSE(boss->invincible);
    EXPECT_EQ(boss->lifeBarShown, 1);
    EXPECT_TRUE(Play().audio->bossMusicStarted);
    Frame({key::Right});
    Frame({key::Right});
    EXPECT_GT(Play().player->x, startX) << "the fight is on";

    // The stage's end plays the rest of the dialogue.
    ASSERT_TRUE(Text().Resume());
    Play().talking = 1;
    AdvanceUntilStopped();
    EXPECT_EQ(Text().mode, CText::Ended);
    // At its end the scene frees the script, which Clear alone would not do.
    EXPECT_EQ(Text().lines.Count(), 0) << "the finished script is freed";
}

TEST_F(StageDialogue, HoldingSkipFastForwardsTheTalk) {
    WriteDialogue(1, Fixture("conversation.txt"));
    Enter(CShooting::ModeFirst, 0);
    Play().talking = 1;
    ASSERT_TRUE(Text().Begin());
    int frames = 0;
    // The scene sets talking back to 0 itself when the script ends, also with no boss present.
    while (Play().talking != 0 && frames < 100) {
        Frame({key::S});
        ++frames;
    }
    // Its 14 commands and two text blocks; the first frame reads the key as only
    // newly pressed, which the opening "LoadTex" does not mind.
    EXPECT_EQ(frames, 16);
}

TEST_F(StageDialogue, ADialogueEndingWithoutItsCueStillStartsTheFight) {
    WriteDialogue(1, "TextDisp\nNo cue in this one.\n.\nEnd\n");
    Enter(CShooting::ModeFirst, 0);
    WaitingBoss* boss = StartBossTalk();
    // This script has no ReadDiscon, so its End has to do the work of the cue; otherwise the boss
    // would stay invincible and the stage could not go on.
    AdvanceUntilStopped();
    EXPECT_EQ(Play().talking, 0);
    EXPECT_FALSE(boss->invincible);
    EXPECT_EQ(boss->lifeBarShown, 1);
}

TEST_F(StageDialogue, TheNoticeLineMovesOnlyWhilePlayGoesOn) {
    WriteDialogue(1, "TextDisp\nWait for me.\n.\nEnd\n");
    Enter(CShooting::ModeFirst, 0);
    Text().ShowNotice("Life Extended", 200, 10);
    ASSERT_TRUE(Text().Begin());
    Play().talking = 1;
    // Thirty frames would be more than enough for the twenty steps of the drop, yet the notice is
    // still at its starting height.
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_EQ(Text().notice.y, -50);
    // Set by hand, since the text block is still waiting for a key; the next twenty frames then
    // complete the drop.
    Play().talking = 0;
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    EXPECT_EQ(Text().notice.y, 10);
    // Logging starts only now, so the log holds a single frame, with the notice at rest at x 89
    // and its text 15 below y 10.
    headless::SetCallLogEnabled(true);
    Frame();
    const std::vector<std::string> drawn = headless::TakeCallLog();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(),
                        "DrawText 89 25 \"Life Extended\" colour=ffffff edge=000000"),
              drawn.end());
}
