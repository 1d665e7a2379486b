// The stage-5 boss: its entrance out of light, the selectors' history
// rules, the items of every threshold passed (several at once when the life
// is already below the next), and the final form with its talk and wings.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "boss/BossScene.h"
#include "boss/stage5/CBoss5.h"
#include "effect/CItemBase.h"
#include "enemy/CJikiShot.h"
#include "play/CRand.h"
#include "play/StageEndState.h"
#include "script/CText.h"
#include "services/AudioState.h"

namespace bosstest {
namespace {

constexpr const char* kTwoStops =
    "TextDisp\nHere.\n.\nReadDiscon\nTextDisp\nWings.\n.\nReadDiscon\nTextDisp\nDone.\n.\nEnd\n";

class Boss5 : public BossScene {
  protected:
    // Stage 5 up to the boss's first attack; with `dialogue` it talks first.
    CBoss5* Fight(int mode, const std::string& dialogue = "") {
        Enter(mode, "Boss 5\n", dialogue);
        MakePlayerImmune();
        FramesUntil(
            [this] {
                return Boss() != nullptr && Boss()->phase != CBoss5::Entrance &&
                       Boss()->phase != CBoss5::Dialogue;
            },
            400);
        if (Play().talking != 0) {
            TalkThrough();
        }
        return dynamic_cast<CBoss5*>(Play().boss);
    }
    // The next draw of the boss generator, as the seven-way selector would make it.
    int PeekSevenWay() {
        CRand peek = *Play().patternRand;
        return peek.Next() % 4 + 3;
    }
    // Skips draws until the next seven-way draw is one of 3..6.
    int NextHighSevenWay() {
        int b = PeekSevenWay();
        while (b < 3) {
            Play().Random();
            b = PeekSevenWay();
        }
        return b;
    }
};

TEST_F(Boss5, ItGathersOutOfLightThenTalksAndFightsWithItsCircleGrowingIn) {
    Enter(CShooting::ModeFirst, "Boss 5\n", kTwoStops);
    MakePlayerImmune();
    FramesUntil([this] { return Boss() != nullptr; }, 100);
    auto* boss = dynamic_cast<CBoss5*>(Play().boss);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->x, 172.0f);
    EXPECT_EQ(boss->alpha, 0);
    EXPECT_EQ(boss->phase, CBoss5::Entrance);
    EXPECT_FALSE(boss->circleShown);
    // Two seconds of gathering, then it stands at (172, 101) and fades in.
    FramesUntil([boss] { return boss->alpha > 0; }, 200);
    EXPECT_EQ(boss->y, 101.0f);
    // Sixteen steps of 16: the first is behind us.
    const int fadeFrames = FramesUntil([boss] { return boss->alpha == 255; }, 50);
    EXPECT_EQ(fadeFrames, 15);
    EXPECT_TRUE(boss->invincible);
    FramesUntil([this] { return Play().talking != 0; }, 200);
    ASSERT_EQ(Play().talking, 1);
    EXPECT_TRUE(boss->circleShown);
    EXPECT_EQ(boss->magicCircle->mode, CBossMgCir::GrowingIn);
    // The first attack was chosen before the talk, from the first selector's three.
    EXPECT_TRUE(boss->phase == CBoss5::RingTwo || boss->phase == CBoss5::TraverseFan ||
                boss->phase == CBoss5::DiveRingOf16)
        << boss->phase;
    ASSERT_TRUE(TalkThrough());
    EXPECT_FALSE(boss->invincible);
    EXPECT_TRUE(Play().audio->bossMusicStarted);
}

TEST_F(Boss5, AfterAResetNoChoiceRepeatsThenOnlyAnImmediateRepeatIsAvoided) {
    CBoss5* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    const std::set<int> firstThree = {CBoss5::RingTwo, CBoss5::TraverseFan, CBoss5::DiveRingOf16};
    for (int round = 0; round < 30; ++round) {
        boss->choiceHistory = {-1, -1, -1};
        std::set<int> seen;
        for (int i = 0; i < 3; ++i) {
            boss->RunSelector();
            seen.insert(boss->phase);
        }
        EXPECT_EQ(seen, firstThree) << "round " << round;
    }
    // The history is full now: a choice only differs from the one before it.
    int previous = boss->phase;
    int twoBack = boss->choiceHistory[1];
    int againAfterOne = 0;
    for (int i = 0; i < 200; ++i) {
        const int twoBackChoice = twoBack;
        boss->RunSelector();
        EXPECT_NE(boss->phase, previous) << i;
        EXPECT_EQ(firstThree.count(boss->phase), 1u);
        againAfterOne += boss->choiceHistory[0] == twoBackChoice ? 1 : 0;
        previous = boss->phase;
        twoBack = boss->choiceHistory[1];
    }
    EXPECT_GT(againAfterOne, 0) << "the choice before last may come back";
}

TEST_F(Boss5, InTheFourthStageACollidingHighChoiceFallsBackToTheFirstThree) {
    CBoss5* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    boss->selectorIndex = 3;
    boss->life = 150000;
    struct Case {
        const char* what;
        // History entries; kDrawn stands for the draw itself.
        int first;
        int second;
        int expectedPhase;
    };
    constexpr int kDrawn = 100;
    const Case cases[] = {
        {"the draw collides: 0", kDrawn, -1, CBoss5::TurningCross},
        {"the draw and 0 collide: 1", kDrawn, 0, CBoss5::DiveRingOf30},
        {"0 and the draw collide: 1", 0, kDrawn, CBoss5::DiveRingOf30},
    };
    for (const Case& c : cases) {
        const int b = NextHighSevenWay();
        boss->choiceHistory = {c.first == kDrawn ? b : c.first, c.second == kDrawn ? b : c.second,
                               -1};
        boss->RunSelector();
        EXPECT_EQ(boss->phase, c.expectedPhase) << c.what << " (drawn " << b << ")";
    }
    // No collision: the drawn high choice stands.
    const int b = NextHighSevenWay();
    boss->choiceHistory = {-1, -1, -1};
    boss->RunSelector();
    const int highPhases[] = {CBoss5::RingFour, CBoss5::TraverseDoubleRing, CBoss5::ClosingFans,
                              CBoss5::BouncingStars};
    EXPECT_EQ(boss->phase, highPhases[b - 3]);
}

TEST_F(Boss5, ALifeBelowTheNextThresholdDropsEachThresholdsItemsInTurn) {
    CBoss5* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    Play().items.Clear();
    // Below the first two thresholds (310000, 250000), above the third (190000).
    boss->life = 200000;
    boss->RunSelector();
    EXPECT_EQ(boss->phase, CBoss5::ThresholdItems);
    EXPECT_EQ(boss->itemKind, CBoss5::ThirdLife);
    EXPECT_EQ(boss->choiceHistory, (std::array<int, 3>{-1, -1, -1}));
    std::vector<int> kinds;
    CItemBase* lastTail = nullptr;
    FramesUntil(
        [&] {
            CItemBase* tail = Play().items.Tail();
            if (tail != nullptr && tail != lastTail) {
                kinds.push_back(tail->kind);
                lastTail = tail;
            }
            return boss->phase != CBoss5::ThresholdItems;
        },
        1000);
    EXPECT_EQ(kinds, (std::vector<int>{CItemBase::KindPowUp2, CItemBase::KindPowUp2,
                                       CItemBase::KindLifeRecover, CItemBase::KindPowUp2,
                                       CItemBase::KindPowUp2, CItemBase::KindPowUp2}));
    EXPECT_EQ(boss->selectorIndex, 2);
    EXPECT_EQ(boss->phase == CBoss5::RingOne || boss->phase == CBoss5::ClosingFans ||
                  boss->phase == CBoss5::BouncingStars,
              true)
        << boss->phase;
    EXPECT_FALSE(boss->invincible);
    EXPECT_EQ(boss->frameY, CBoss5::LookIdle);
}

TEST_F(Boss5, BelowTheLastThresholdItTalksTakesItsWingsAndNoBombTouchesIt) {
    CBoss5* boss = Fight(CShooting::ModeFirst, kTwoStops);
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(Play().text->mode, CText::StoppedForBoss);
    // Every threshold at once: three sets of items, then the declaration.
    boss->life = 90000;
    boss->RunSelector();
    FramesUntil([boss] { return boss->phase == CBoss5::FinalFormDeclaration; }, 1000);
    ASSERT_EQ(boss->phase, CBoss5::FinalFormDeclaration);
    EXPECT_TRUE(boss->bombProof);
    EXPECT_EQ(Play().talking, 1) << "the talk goes on below the last threshold";
    ASSERT_TRUE(TalkThrough());
    EXPECT_EQ(Play().text->mode, CText::StoppedForBoss);
    Frames(1);
    EXPECT_EQ(boss->frameY, CBoss5::LookWinged);
    EXPECT_TRUE(boss->invincible);
    FramesUntil([boss] { return boss->phase != CBoss5::FinalFormDeclaration; }, 100);
    EXPECT_TRUE(boss->phase == CBoss5::FinalScatter || boss->phase == CBoss5::FinalFans ||
                boss->phase == CBoss5::FinalSpiral)
        << boss->phase;
    EXPECT_FALSE(boss->invincible);
    EXPECT_EQ(boss->selectorIndex, CBoss5::kFinalSelector);
    // A bomb neither damages it nor lets shots through while it runs.
    Play().bombs = 3;
    Play().UseBomb(1);
    ASSERT_TRUE(Play().BombRunning());
    const int life = boss->life;
    Play().AreaDamage(boss->CentreX(), boss->CentreY(), 10.0f, 5000);
    ShootBoss(5000);
    Frames(1);
    EXPECT_EQ(boss->life, life);
    EXPECT_EQ(boss->frameY, CBoss5::LookWinged) << "the wings stay";
    // Once the bomb is over a shot brings it down, and the last lines follow its fall.
    FramesUntil([this] { return !Play().BombRunning(); }, 400);
    ShootBoss(boss->life);
    FramesUntil([this] { return Play().stageEnd->state == StageEndState::Cleared; }, 300);
    ASSERT_EQ(Play().stageEnd->state, StageEndState::Cleared);
    EXPECT_EQ(Play().talking, 1);
    ASSERT_TRUE(TalkThrough());
    EXPECT_EQ(Play().text->mode, CText::Ended);
}

class Boss5Rows : public Boss5, public ::testing::WithParamInterface<int> {};

TEST_P(Boss5Rows, TheFinalScatterFiresTwoPairsAVolleyOnNormalAndFourOnHard) {
    const int mode = GetParam();
    CBoss5* boss = Fight(mode);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->patternRow, mode == CShooting::ModeFirst ? 0 : 1);
    boss->selectorIndex = CBoss5::kFinalSelector;
    boss->phase = CBoss5::FinalScatter;
    boss->subState = 1;
    boss->timerA = 0.04f;
    Play().enemyShots.Clear();
    Frames(1);
    EXPECT_EQ(Play().enemyShots.Count(), mode == CShooting::ModeFirst ? 4 : 8);
}

INSTANTIATE_TEST_SUITE_P(Modes, Boss5Rows,
                         ::testing::Values(CShooting::ModeFirst, CShooting::ModeSecond,
                                           CShooting::ModeExtra1));

}  // namespace
}  // namespace bosstest
