// The boss framework in the real play scene: creation by number from the
// stage script, the entry and its dialogue, the destroyed sequence up to the
// stage's end, the final boss's defeat by revival, and the movement steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "boss/BossDeathState.h"
#include "boss/BossScene.h"
#include "boss/stage1/CBoss1.h"
#include "play/StageEndState.h"
#include "play/stage/CShotText.h"
#include "player/CJiki.h"
#include "script/CText.h"
#include "script/TextScramble.h"
#include "services/AudioState.h"

namespace bosstest {
namespace {
// The destroyed sequence ticks every 0.1 s, every fourth frame of 1/32 s.
constexpr int kFramesPerTick = 4;
constexpr int kBossGoneFrames = 20 * kFramesPerTick;
constexpr int kStageClearFrames = 30 * kFramesPerTick;

// An ordinary enemy that only stands there.
class Bystander : public CEnemy {
  public:
    Bystander(CShooting* scene, int left, int top)
        : CEnemy(scene, -1, 32, 32, left, top, HitRect{11, 11, 21, 21}, kEnemyShotMargin, 0, 0) {
        killScore = 300;
    }
    void Update(float) override {}
};

using BossFramework = BossScene;

TEST_F(BossFramework, TheBuiltBossNumbersCreateABossAndTheScriptStopsWhateverTheNumber) {
    Enter(CShooting::ModeFirst, "Wait 1000000\n");
    // Number 3 only starts the stage-3 floor's sequence, which brings its boss later.
    const struct {
        const char* line;
        bool creates;
    } cases[] = {
        {"Boss 1", true}, {"Boss 0", false}, {"Boss -1", false}, {"Boss 11", false},
        {"Boss 2", true}, {"Boss 3", false}, {"Boss 6", true},   {"Boss 7", true},
        {"Boss 8", true}, {"Boss 9", false}, {"Boss 10", true},  {"Boss 2147483647", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Play().DeleteBoss();
        Play().stageScript->LoadText(
            textscramble::Scramble(std::string(c.line) + "\nItem 5 10 10\n"));
        Play().stageScript->Start();
        Frames(1);
        EXPECT_EQ(Play().stageScript->state, CShotText::Stopped);
        auto* boss = dynamic_cast<CBoss1*>(Play().boss);
        EXPECT_EQ(Play().boss != nullptr, c.creates);
        if (boss != nullptr) {
            // Placed at the stage point (192, 0) less 16, and first moved in the next frame.
            EXPECT_EQ(boss->x, 176.0f);
            EXPECT_EQ(boss->y, -16.0f);
            EXPECT_EQ(boss->life, 50000);
            EXPECT_EQ(boss->maxLife, 50000);
            EXPECT_TRUE(boss->invincible);
            EXPECT_EQ(boss->lifeBarShown, 0);
            EXPECT_EQ(boss->options.size(), 3u);
        }
        Frames(30);
        EXPECT_TRUE(Play().items.Empty()) << "the script went on";
    }
}

TEST_F(BossFramework, TheBossTalksOnArrivalAndTheCueStartsTheFight) {
    Enter(CShooting::ModeFirst, "Boss 1\n",
          "TextDisp\nSo you came.\n.\nReadDiscon\nTextDisp\nAfterwards.\n.\nEnd\n");
    FramesUntil([this] { return Play().talking != 0; }, 200);
    ASSERT_EQ(Play().talking, 1);
    CBoss* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_GE(boss->y, 111.0f);
    EXPECT_EQ(boss->phase, CBoss1::OpeningRing);
    EXPECT_EQ(boss->speed, 50);
    EXPECT_TRUE(boss->invincible);
    const float y = boss->y;
    Frames(20);
    EXPECT_EQ(boss->y, y) << "play stands still while the boss talks";
    EXPECT_TRUE(Play().enemyShots.Empty());

    ASSERT_TRUE(TalkThrough());
    EXPECT_EQ(Play().text->mode, CText::StoppedForBoss);
    EXPECT_FALSE(boss->invincible);
    EXPECT_EQ(boss->lifeBarShown, 1);
    EXPECT_TRUE(Play().audio->bossMusicStarted);
    MakePlayerImmune();
    Frames(1);
    EXPECT_EQ(Play().enemyShots.Count(), 40) << "the opening ring, the first frame after the talk";
    EXPECT_EQ(boss->phase, CBoss1::LegLeft);
}

TEST_F(BossFramework, TheRestOfTheDialogueRunsWhenTheBossFallsAndTheResultsFollowIt) {
    Enter(CShooting::ModeFirst, "Boss 1\n",
          "TextDisp\nSo you came.\n.\nReadDiscon\nTextDisp\nAfterwards.\n.\nEnd\n");
    FramesUntil([this] { return Play().talking != 0; }, 200);
    ASSERT_TRUE(TalkThrough());
    ASSERT_EQ(Play().text->mode, CText::StoppedForBoss);
    MakePlayerImmune();
    ShootBoss(CardBoss::kLife);
    FramesUntil([this] { return Play().stageEnd->state == StageEndState::Cleared; }, 200);
    ASSERT_EQ(Play().stageEnd->state, StageEndState::Cleared);
    EXPECT_EQ(Play().talking, 1) << "the lines after the fight";
    EXPECT_NE(Play().text->mode, CText::StoppedForBoss);
    Frames(40);
    EXPECT_EQ(Play().stageEnd->step, 0) << "the results wait for the dialogue";
    ASSERT_TRUE(TalkThrough());
    EXPECT_EQ(Play().talking, 0);
    Frames(40);
    EXPECT_GT(Play().stageEnd->step, 0);
}

TEST_F(BossFramework, ABossWithNoLinesToSayFightsAtOnce) {
    Enter(CShooting::ModeFirst, "Boss 1\n");
    FramesUntil([this] { return Boss() != nullptr && Boss()->phase != CBoss1::Entry; }, 200);
    ASSERT_NE(Boss(), nullptr);
    EXPECT_EQ(Play().talking, 0);
    EXPECT_FALSE(Boss()->invincible);
    EXPECT_EQ(Boss()->lifeBarShown, 1);
    EXPECT_TRUE(Play().audio->bossMusicStarted);
}

TEST_F(BossFramework, TheDestroyedSequenceRemovesTheBossAtTwoSecondsAndClearsTheStageAtThree) {
    Enter(CShooting::ModeFirst, "Boss 1\n# the stage's last line\n");
    MakePlayerImmune();
    FramesUntil([this] { return Boss() != nullptr && Boss()->lifeBarShown == 1; }, 200);
    Frames(40);
    Play().enemies.Append(new Bystander(&Play(), 100, 200));
    const int scoreBefore = Play().score;
    const int killsBefore = Play().stageKills;
    ShootBoss(50000);
    Frames(1);
    ASSERT_TRUE(Play().bossExploding);
    EXPECT_EQ(Play().score, scoreBefore + 10 + 50000) << "the kill score, not the bystander's";
    EXPECT_EQ(Play().stageKills, killsBefore + 1);
    EXPECT_TRUE(Play().enemies.Empty()) << "a hit's kill takes every enemy with it";

    CEnemy* boss = Play().boss;
    const ObjectRef<CEnemy> ref = boss->Ref();
    const float x = boss->x;
    const int phase = Boss()->phase;
    Frames(kBossGoneFrames - 1);
    ASSERT_EQ(Play().boss, boss) << "drawn, not updated, until tick 20";
    EXPECT_EQ(ref.Get(), boss) << "a falling boss is still in the slot";
    EXPECT_EQ(boss->x, x);
    EXPECT_EQ(Boss()->phase, phase);
    Frames(1);
    EXPECT_EQ(Play().boss, nullptr);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Play().enemyShots.Empty());
    EXPECT_TRUE(Play().bossExploding);
    // A cue now (a passage after the fight) finds no boss and leaves it so.
    Play().StartBossFight();
    Frames(kStageClearFrames - kBossGoneFrames - 1);
    EXPECT_EQ(Play().stageEnd->state, StageEndState::Playing);
    Frames(1);
    EXPECT_EQ(Play().stageEnd->state, StageEndState::Cleared);
    EXPECT_FALSE(Play().bossExploding);
    EXPECT_EQ(Play().stageScript->state, CShotText::Stopped) << "no line runs after the boss";
}

TEST_F(BossFramework, TheFinalBossRevivalFellsOnlyABossStillStanding) {
    Enter(CShooting::ModeFirst, "Wait 1000000\n");
    Play().DefeatBossByRevival();
    EXPECT_FALSE(Play().bossExploding) << "no boss, nothing to fell";
    Play().PlaceBoss(new CardBoss(&Play(), 1000));
    Play().enemies.Append(new Bystander(&Play(), 100, 200));
    const int scoreBefore = Play().score;
    const int killsBefore = Play().stageKills;
    Play().DefeatBossByRevival();
    EXPECT_TRUE(Play().bossExploding);
    EXPECT_EQ(Play().boss->life, 0);
    EXPECT_EQ(Play().score, scoreBefore) << "no kill score";
    EXPECT_EQ(Play().stageKills, killsBefore);
    EXPECT_EQ(Play().enemies.Count(), 1) << "the other enemies stay";
    Frames(5 * kFramesPerTick);
    const int ticks = Play().bossDeath->ticks;
    Play().DefeatBossByRevival();
    EXPECT_EQ(Play().bossDeath->ticks, ticks) << "a falling boss is not felled again";
    Frames(kBossGoneFrames);
    EXPECT_EQ(Play().boss, nullptr);
    Play().DefeatBossByRevival();
    EXPECT_TRUE(Play().bossExploding);
}

// An enemy that goes nowhere by itself, for the movement steps.
class Walker : public CEnemy {
  public:
    Walker(CShooting* scene, int left, int top)
        : CEnemy(scene, -1, 64, 64, left, top, HitRect{22, 22, 42, 42}, kBossShotMargin, 0, 0) {}
    void Update(float) override {}
};

TEST_F(BossFramework, MovementStepsArriveWithinEightPixelsAndPoseTheWayTheyGo) {
    Enter(CShooting::ModeFirst, "Wait 1000000\n");
    Walker walker(&Play(), 100, 100);

    // A target on the spot: heading 0, one step to the right, arrived.
    walker.speed = 100;
    walker.poseRow = CEnemy::PoseLeft;
    walker.targetX = 100;
    walker.targetY = 100;
    EXPECT_TRUE(walker.MoveToTarget(0.03125f));
    EXPECT_EQ(walker.x, 100.0f + 3.125f);
    EXPECT_EQ(walker.poseRow, CEnemy::PoseStill);

    // 20 px at 3.125 px a frame: arrived once closer than 8 px, on the fourth step.
    walker.x = 100.0f;
    walker.SetTarget(120, 100);
    EXPECT_EQ(walker.poseRow, CEnemy::PoseRight);
    int steps = 1;
    while (!walker.MoveToTarget(0.03125f) && steps < 10) {
        ++steps;
    }
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(walker.x, 112.5f) << "not snapped to the target";

    walker.x = 100.0f;
    EXPECT_FALSE(walker.MoveToPoint(0.03125f, 60, 100));
    EXPECT_EQ(walker.poseRow, CEnemy::PoseLeft);
    walker.x = 100.0f;
    walker.SetTarget(100, 300);
    EXPECT_EQ(walker.poseRow, CEnemy::PoseStill) << "a target straight below has no side";
}

TEST_F(BossFramework, AStepLongerThanTwiceTheArrivalRadiusArrivesWhenItReachesTheTarget) {
    Enter(CShooting::ModeFirst, "Wait 1000000\n");
    Walker walker(&Play(), 100, 100);
    // A stalled frame: 40 px in one step toward a target 30 px away would overshoot by 10
    // and hop back and forth for ever.
    walker.speed = 800;
    walker.SetTarget(130, 100);
    EXPECT_TRUE(walker.MoveToTarget(0.05f));
    // Short steps are left exactly as they were: 12 px in one step to a target 20 px away.
    walker.x = 100.0f;
    walker.speed = 240;
    walker.SetTarget(120, 100);
    EXPECT_FALSE(walker.MoveToTarget(0.05f));
    EXPECT_TRUE(walker.MoveToTarget(0.05f));
}

TEST_F(BossFramework, AWanderingBossStepsTowardThePlayerAwayFromTheEdgesOnARowNearItsLine) {
    Enter(CShooting::ModeFirst, "Wait 1000000\n");
    Walker walker(&Play(), 200, 100);
    constexpr int kStep = 40;
    constexpr int kRowY = 120;
    // The player's centre is its top-left + 33.
    const auto placePlayer = [this](int centreX) {
        Play().player->x = static_cast<float>(centreX - 33);
    };
    const auto stepsTo = [&](int walkerX, int playerCentreX) {
        walker.x = static_cast<float>(walkerX);
        placePlayer(playerCentreX);
        walker.SetWanderTarget(kStep, 3, kRowY);
        const int offset = walker.targetY - kRowY;
        EXPECT_TRUE(offset % 20 == 0 && offset >= -40 && offset <= 40) << walker.targetY;
        return walker.targetX;
    };
    // The step lands within the jitter of -19..19 around its point.
    const auto near = [](int x, int point) { return std::abs(x - point) <= 19; };
    const struct {
        int walkerX;
        int playerCentreX;
        int steppedTo;
    } cases[] = {
        {200, 100, 160},  // the player is left of the centre (232)
        {100, 40, 140},   // ... but the field's left edge is too near: away from it
        {200, 300, 240},  // the player is right
        {290, 378, 250},  // ... but the right edge is too near
    };
    for (const auto& c : cases) {
        const int to = stepsTo(c.walkerX, c.playerCentreX);
        EXPECT_TRUE(near(to, c.steppedTo))
            << to << " from " << c.walkerX << " with the player at " << c.playerCentreX;
    }
    // Right under the centre the generator decides: left, right or no step at all.
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 60; ++i) {
        const int to = stepsTo(200, 232);
        for (int side = 0; side < 3; ++side) {
            seen[side] = seen[side] || near(to, 160 + 40 * side);
        }
        ASSERT_TRUE(near(to, 160) || near(to, 200) || near(to, 240)) << to;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

}  // namespace
}  // namespace bosstest
