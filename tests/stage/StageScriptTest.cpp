// The stage-script reader driving the real play scene: one line a frame, the
// delay marks, waits and their ticks, the default positions drawn from the
// stage generator, and the Boss and End commands.
#include <gtest/gtest.h>

#include <climits>

#include "effect/CItemBase.h"
#include "enemy/CEnemy.h"
#include "enemy/CJikiShot.h"
#include "play/CRand.h"
#include "play/StageEndState.h"
#include "play/background/BackgroundState.h"
#include "script/CText.h"
#include "stage/StageScene.h"

namespace stagetest {
namespace {
// An enemy whose update does nothing, so it neither moves nor leaves by itself and is gone from
// the list only when something else removes it.
class Bystander : public CEnemy {
  public:
    explicit Bystander(CShooting* scene)
        : CEnemy(scene, -1, 32, 32, 150, 150, HitRect{11, 11, 21, 21}, kEnemyShotMargin, 0, 0) {}
    void Update(float) override {}
};

// The same for bullets: it stays where it was put, so an empty bullet list means that the list was
// cleared.
class StillBullet : public CJikiShot {
  public:
    explicit StillBullet(CShooting* scene)
        : CJikiShot(scene, -1, 8, 8, 200, 200, HitRect{-2, -2, 2, 2}) {}
    void Move(float) override {}
};

// The fields of an item that the tests compare, copied out of the live object.
struct PlacedItem {
    int kind;
    float x;
    float y;
};

class StageScript : public StageScene {
  protected:
    void SetUp() override {
        Enter();
        // Entering play runs frames of its own, so both lists are emptied to let the tests count
        // just what their scripts place.
        Play().items.Clear();
        Play().enemies.Clear();
    }

    std::vector<PlacedItem> Items() {
        std::vector<PlacedItem> placed;
        Play().items.ForEach([&placed](CItemBase* item) {
            placed.push_back({item->kind, item->x, item->y});
        });
        return placed;
    }
};
}  // namespace

// With frames of 1/32 s, a delay of 1 s takes 32 frames and 0.25 s takes 8. The 0.1 s of -SW is
// 3.2 frames, so the next line comes on the fourth. Without a mark it comes on the very next
// frame.
TEST_F(StageScript, ConsecutiveLinesRunOnConsecutiveFramesAndDelayMarksHoldTheNext) {
    const struct {
        const char* mark;
        int frames;
    } cases[] = {{"", 1},     {"-W", 32}, {"-MW", 16},   {"-SW", 4},
                 {"-XW", 24}, {"-YW", 8}, {"-YW -W", 32}};
    for (const auto& c : cases) {
        for (const char* command : {"Enemy 6 120 40 ", "Item 5 120 40 "}) {
            // Warp is no command: it runs as a line without effect or delay, so the frame on which
            // it runs shows just how long the line before it held the script.
            Run(std::string(command) + c.mark + "\nWarp\nWarp\n");
            EXPECT_EQ(ReaderFramesUntil(1), 1);
            EXPECT_EQ(ReaderFramesUntil(2), c.frames) << command << c.mark;
            // The delay belongs to the line that set it.
            EXPECT_EQ(ReaderFramesUntil(3), 1) << command << c.mark;
        }
    }
}

// One unit is ten ticks, and a tick ends on the first frame that brings its timer to 0.1 s, which
// is the fourth. "Wait 1" therefore holds for 10 * 4 = 40 frames and the next line runs on frame
// 41; "Wait 2" gives 81. A count that is zero, negative or unreadable does not hold the script at
// all.
TEST_F(StageScript, AWaitHoldsTheScriptForTenTicksOfAtLeastATenthOfASecondPerUnit) {
    const struct {
        const char* line;
        int frames;
    } cases[] = {{"Wait 0", 1}, {"Wait -4", 1}, {"Wait x", 1},
                 {"Wait", 1},   {"Wait 1", 41}, {"Wait 2", 81}};
    for (const auto& c : cases) {
        Run(std::string(c.line) + "\nWarp\n");
        ReaderFramesUntil(1);
        // Ticks of 4 frames of 1/32 s; the next line comes a frame after the last tick.
        EXPECT_EQ(ReaderFramesUntil(2), c.frames) << c.line;
        EXPECT_EQ(Script().state, CShotText::Running);
    }

    Run("Wait 2\nWarp\n");
    ReaderFramesUntil(1);
    // Of the 43 frames, 40 use up the first unit with its ten ticks. One unit is left, no tick of
    // it has passed, and the timer holds the 3 remaining frames.
    for (int frame = 0; frame < 43; ++frame) {
        ReaderFrame();
    }
    EXPECT_EQ(Script().waitUnits, 1);
    EXPECT_EQ(Script().waitTicks, 0);
    EXPECT_FLOAT_EQ(Script().waitTimer, 3 * kFrameDelta);
}

// A frame of 0.5 s could pay for five ticks but ends just one, because the timer starts again from
// zero. Ten ticks take ten frames and the next line runs on the eleventh; if the excess were
// carried over, the wait would end sooner.
TEST_F(StageScript, TimeBeyondATickIsDroppedSoLongFramesStretchTheWait) {
    Run("Wait 1\nWarp\n");
    ReaderFramesUntil(1);
    int frames = 0;
    while (LinesRun() < 2 && frames < 100) {
        ReaderFrame(0.5f);
        ++frames;
    }
    EXPECT_EQ(frames, 11);
}

// The first StopWait falls in the middle of a wait and the next line runs one frame later. The
// second one finds the script running and must change neither its state nor its pace.
TEST_F(StageScript, StopWaitEndsAWaitAtOnceAndLeavesARunningScriptAlone) {
    Run("Wait 5\nWarp\nWarp\n");
    ReaderFramesUntil(1);
    ReaderFrame();
    ReaderFrame();
    Script().StopWait();
    EXPECT_EQ(Script().state, CShotText::Running);
    EXPECT_EQ(Script().waitTimer, 0.0f);
    EXPECT_EQ(ReaderFramesUntil(2), 1);
    Script().StopWait();
    EXPECT_EQ(Script().state, CShotText::Running);
    EXPECT_EQ(ReaderFramesUntil(3), 1);
}

TEST_F(StageScript, PauseAndAnEndedStageFreezeTheWaitWhereItStands) {
    Run("Wait 1\nWarp\n");
    // These are whole game frames, since the pause and the ended stage are handled around the
    // reader. The first runs the Wait line; the other ten make two ticks of four frames and leave
    // two frames on the timer.
    Frames(11);
    EXPECT_EQ(Script().waitTicks, 2);
    EXPECT_FLOAT_EQ(Script().waitTimer, 2 * kFrameDelta);
    Play().paused = true;
    Frames(50);
    Play().paused = false;
    Play().stageEnd->state = StageEndState::GameOver;
    Frames(50);
    EXPECT_EQ(Script().waitTicks, 2);
    EXPECT_FLOAT_EQ(Script().waitTimer, 2 * kFrameDelta);
    Play().stageEnd->state = StageEndState::Playing;
    // The wait needs 1 frame for its line, 40 for its ticks and 1 more for the next line. The 11
    // frames before the freeze and these 30 make 41, so the second line is due on the single frame
    // after them.
    Frames(30);
    EXPECT_EQ(LinesRun(), 1);
    Frames(1);
    EXPECT_EQ(LinesRun(), 2);
}

// The draw happens even if the line gives its own x or has no usable kind. The generator's
// sequence thus depends on how many Enemy and Item lines have run, not on what they say, and a
// change to that would shift every later random value of the stage.
TEST_F(StageScript, EveryEnemyAndItemLineDrawsTheDefaultXOnceAndNothingElseDraws) {
    const struct {
        const char* line;
        int draws;
    } cases[] = {
        {"Enemy 5 100 40", 1}, {"Enemy 5 -W", 1}, {"Enemy", 1},  {"Enemy -3 1 1", 1},
        {"Item 7 10 10", 1},   {"Item abc", 1},   {"Wait 0", 0}, {"Warp 1 2", 0},
        {"BGChg", 0},          {"Boss 9", 0},     {"End", 0},
    };
    for (const auto& c : cases) {
        Run(std::string(c.line) + "\n");
        // A copy of the generator is taken before the line runs and then stepped by the expected
        // number of draws. If the next values of copy and original agree, the line drew exactly
        // that often.
        CRand expected = *Play().stageRand;
        ReaderFramesUntil(1);
        for (int i = 0; i < c.draws; ++i) {
            expected.Next();
        }
        EXPECT_EQ(Play().StageRandom(), expected.Next()) << c.line;
        // The End row leaves the stage cleared, so the state is put back for whatever runs next.
        Play().stageEnd->state = StageEndState::Playing;
    }
}

// The remainder of a signed value by 154 lies between -153 and 153, and adding 154 gives 1 to 307.
// A given seed yields the same positions only while the remainder keeps its sign.
TEST_F(StageScript, ADefaultXIsTheSignedRemainderSoItRunsFrom1To307) {
    std::string lines;
    for (int i = 0; i < 300; ++i) {
        lines += "Item 5\n";
    }
    Run(lines);
    CRand expected = *Play().stageRand;
    ReaderFramesUntil(300);
    const std::vector<PlacedItem> placed = Items();
    ASSERT_EQ(placed.size(), 300u);
    float lowest = 1000.0f;
    float highest = -1000.0f;
    for (const PlacedItem& item : placed) {
        // The copied generator is stepped once per item, which relies on the list giving the items
        // in the order their lines ran.
        EXPECT_EQ(item.x, static_cast<float>(expected.Next() % 154 + 154));
        EXPECT_EQ(item.y, 512.0f);
        lowest = std::min(lowest, item.x);
        highest = std::max(highest, item.x);
    }
    // A lowest x below 154 shows that negative remainders did occur; with an unsigned remainder
    // every x would be 154 or more.
    EXPECT_GE(lowest, 1.0f);
    EXPECT_LT(lowest, 154.0f);
    EXPECT_GT(highest, 154.0f);
    EXPECT_LE(highest, 307.0f);
}

TEST_F(StageScript, ItemLinesPlaceTheirKindAtTheGivenTopLeft) {
    // Twelve lines place eight items: kinds 3, 7, -1 and 2147483647 place nothing, while 0 and 1
    // both give a power-up. In the last line the numbers are first clamped to the range of int and
    // then to 100000 either way.
    Run("Item 0 10 20\nItem 1 11 21\nItem 2 12 22\nItem 3 13 23\nItem 4 14 24\nItem 5 15 25\n"
        "Item 6 16 26\nItem 7 17 27\nItem -1 18 28\nItem 2147483647 1 1\n"
        "Item 5 100abc 40\nItem 5 99999999999 -99999999999\n");
    ReaderFramesUntil(12);
    const std::vector<PlacedItem> placed = Items();
    const PlacedItem expected[] = {
        {CItemBase::KindPowUp, 10, 20},
        {CItemBase::KindPowUp, 11, 21},
        {CItemBase::KindLifeRecover, 12, 22},
        {CItemBase::KindBombGageUp, 14, 24},
        {CItemBase::KindScoreUp, 15, 25},
        {CItemBase::KindScoreUpS, 16, 26},
        // A line whose y cannot be read keeps the default y.
        {CItemBase::KindScoreUp, 100, 512},
        // Positions far beyond any screen are pulled in.
        {CItemBase::KindScoreUp, 100000, -100000},
    };
    ASSERT_EQ(placed.size(), std::size(expected));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].kind, expected[i].kind) << "item " << i;
        EXPECT_EQ(placed[i].x, expected[i].x) << "item " << i;
        EXPECT_EQ(placed[i].y, expected[i].y) << "item " << i;
    }
}

// Stage 3 keeps its enemies and bullets when the boss line runs, and there "Boss 3" moves the
// background to phase 1 while "Boss 1" leaves it at 0. Numbers that create no boss, even a missing
// one, still clear the field elsewhere and stop the script in every stage.
TEST_F(StageScript, BossClearsTheFieldExceptInStage3AndStopsTheScriptWhateverItsNumber) {
    const struct {
        const char* line;
        int stage;
        bool cleared;
        int bgPhase;
    } cases[] = {
        {"Boss 1", 1, true, 0},  {"Boss 0", 2, true, 0},           {"Boss 11", 4, true, 0},
        {"Boss", 5, true, 0},    {"Boss -2147483648", 1, true, 0}, {"Boss 3", 3, false, 1},
        {"Boss 1", 3, false, 0},
    };
    for (const auto& c : cases) {
        Play().stage = c.stage;
        Play().background->phase = 0;
        // Each of the three lists gets one object before the line runs; otherwise an empty list
        // afterwards would prove nothing.
        Play().enemies.Append(new Bystander(&Play()));
        Play().enemyShots.Append(new StillBullet(&Play()));
        Play().signalShots.Append(new StillBullet(&Play()));
        Run(std::string(c.line) + "\nItem 5 10 10\n");
        ReaderFramesUntil(1);
        EXPECT_EQ(Script().state, CShotText::Stopped) << c.line;
        EXPECT_EQ(Play().enemies.Empty(), c.cleared) << c.line << " in stage " << c.stage;
        EXPECT_EQ(Play().enemyShots.Empty(), c.cleared) << c.line << " in stage " << c.stage;
        EXPECT_EQ(Play().signalShots.Empty(), c.cleared) << c.line << " in stage " << c.stage;
        EXPECT_EQ(Play().background->phase, c.bgPhase) << c.line << " in stage " << c.stage;
        EXPECT_EQ(Play().boss != nullptr, std::string(c.line) == "Boss 1") << c.line;
        // The boss is removed so that the next row's check of the pointer does not see the one
        // from this row.
        Play().DeleteBoss();
        // Forty frames outlast the longest delay mark, 32 frames, so a script that was merely
        // delayed would have reached its Item line by now.
        for (int i = 0; i < 40; ++i) {
            ReaderFrame();
        }
        EXPECT_EQ(LinesRun(), 1) << "the script went on after " << c.line;
        Play().enemies.Clear();
        Play().enemyShots.Clear();
        Play().signalShots.Clear();
    }
    // The Item line behind each Boss line would have left an item here if it had run even once.
    EXPECT_TRUE(Play().items.Empty());
}

TEST_F(StageScript, EndClearsTheStageStopsTheScriptAndTheDialogue) {
    // Play is marked as talking by hand so that the test can see End reset it.
    Play().talking = 1;
    Run("End\nItem 5 10 10\n");
    ReaderFramesUntil(1);
    EXPECT_EQ(Play().stageEnd->state, StageEndState::Cleared);
    EXPECT_EQ(Script().state, CShotText::Stopped);
    EXPECT_EQ(Play().talking, 0);
    Frames(40);
    EXPECT_EQ(LinesRun(), 1);
    EXPECT_TRUE(Play().items.Empty());
}

// The line "End\r" is no command and is passed over like any unknown line. The script goes on to
// "Wait 1", and its waiting state proves that the second line really ran.
TEST_F(StageScript, EndWithACarriageReturnIsNotTheEndCommand) {
    Run("End\r\nWait 1\n");
    ReaderFramesUntil(2);
    EXPECT_EQ(Play().stageEnd->state, StageEndState::Playing);
    EXPECT_EQ(Script().state, CShotText::Waiting);
}

// Running out of lines has the same effect as End, but only once the delay of the last line is
// over. With -W the stage stays in play for 31 more frames and is cleared on the 32nd, when the
// reader looks for a next line and finds none.
TEST_F(StageScript, AScriptThatRunsOutOfLinesEndsTheStageAfterItsLastDelay) {
    Run("Item 5 10 10 -W\n");
    ReaderFramesUntil(1);
    for (int frame = 1; frame < 32; ++frame) {
        ReaderFrame();
        ASSERT_EQ(Play().stageEnd->state, StageEndState::Playing) << "frame " << frame;
    }
    ReaderFrame();
    EXPECT_EQ(Play().stageEnd->state, StageEndState::Cleared);
    EXPECT_EQ(Script().state, CShotText::Stopped);
    EXPECT_EQ(Script().cursor, nullptr);

    Play().stageEnd->state = StageEndState::Playing;
    // A script with no lines at all has no delay to sit out and clears the stage on its first
    // frame.
    Run("");
    ReaderFrame();
    EXPECT_EQ(Play().stageEnd->state, StageEndState::Cleared);
}

// Six lines take six frames, so none of them holds the script. "Item x 1 1" places nothing because
// reading stops at the kind, and the numbers behind it are not used.
TEST_F(StageScript, UnknownLinesAndLinesWithoutNumbersChangeNothing) {
    Run("Warp 1 2 3\nEnemy\nItem\nItem x 1 1\n" + std::string(100000, 'q') + "\nWait\n");
    EXPECT_EQ(ReaderFramesUntil(6), 6);
    EXPECT_TRUE(Play().items.Empty());
    EXPECT_EQ(Play().stageEnd->state, StageEndState::Playing);
    EXPECT_EQ(Script().state, CShotText::Running);
}

}  // namespace stagetest
