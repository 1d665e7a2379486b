// Items through the real play scene: rise and fall, the keep box, homing at
// full power above the item line, the cancel points that home at once, and
// the full-power chain score.
#include <cmath>

#include "effect/CItemBase.h"
#include "effect/PlaySceneFixture.h"
#include "player/CJiki.h"

namespace {
struct ItemPlay : PlaySceneFixture {
    void SetUp() override {
        PlaySceneFixture::SetUp();
        ClearLists();
        // Low on the screen and at the right, out of reach of the items below.
        PlacePlayer(300.0f, 380.0f);
    }
    CItemBase* OnlyItem() {
        EXPECT_EQ(Play().items.Count(), 1);
        return Play().items.Head();
    }
    float DistanceToPlayer(const CItemBase* item) {
        const CShooting::ScreenPoint centre = Play().GetPlayerCentre();
        return std::hypot(item->x + CItemBase::kCentreOffset - static_cast<float>(centre.x),
                          item->y + CItemBase::kCentreOffset - static_cast<float>(centre.y));
    }
};
}  // namespace

TEST_F(ItemPlay, AnItemRisesThirtyPixelsInItsFirstSecondThenFallsEverFaster) {
    Play().CreatePowUp(100, 300);
    CItemBase* item = OnlyItem();
    float highest = item->y;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        highest = std::fmin(highest, item->y);
    }
    // One second of 60 steps: 30 px less half a step's worth.
    EXPECT_NEAR(300.0f - highest, 29.5f, 0.1f);
    EXPECT_NEAR(item->riseSpeed, 0.0f, 1e-3f);
    Step(60);
    EXPECT_NEAR(item->y, 300.0f, 1.5f) << "back at its start after two seconds";
    const float before = item->y;
    Step(30);
    const float firstHalf = item->y - before;
    Step(30);
    const float secondHalf = item->y - before - firstHalf;
    EXPECT_GT(secondHalf, firstHalf);
    EXPECT_EQ(item->state, CItemBase::Falling);
}

TEST_F(ItemPlay, ItemsLeaveOnlyOutsideTheKeepBox) {
    struct Case {
        int x;
        int y;
        bool survives;
    };
    // Items rise in their first frame: -99 stays -99 when truncated, -100 is out at once.
    const Case cases[] = {{100, -99, true},   {100, -100, false}, {-200, 300, true},
                          {-201, 300, false}, {790, 300, true},   {791, 300, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item at " << c.x << ", " << c.y);
        Play().items.Clear();
        Play().CreateScoreUp(c.x, c.y);
        Step();
        EXPECT_EQ(Play().items.Count(), c.survives ? 1 : 0);
    }
    Play().items.Clear();
    Play().CreateScoreUp(100, 600);
    EXPECT_LT(StepUntil([this] { return Play().items.Empty(); }, 300), 300)
        << "a falling item leaves past the bottom";
}

TEST_F(ItemPlay, AtFullPowerItemsHomeOnlyWhileThePlayerIsAboveTheItemLine) {
    CJiki& player = *Play().player;
    player.power = CJiki::kMaxPower;
    // Centre at y 173: below the line of 160.
    PlacePlayer(300.0f, 140.0f);
    Play().CreatePowUp(100, 300);
    CItemBase* item = OnlyItem();
    Step(10);
    EXPECT_EQ(item->state, CItemBase::Falling);

    // Centre at y 159: above the line.
    PlacePlayer(300.0f, 126.0f);
    Step();
    EXPECT_EQ(item->state, CItemBase::HomingAtFullPower);
    const float before = DistanceToPlayer(item);
    Step(5);
    EXPECT_NEAR(before - DistanceToPlayer(item), 500.0f * 5.0f / 60.0f, 1.5f);

    // Moving back down does not stop an item already on its way.
    PlacePlayer(300.0f, 380.0f);
    Step();
    EXPECT_EQ(item->state, CItemBase::HomingAtFullPower);

    // Losing power does: the item falls for good and a later state change cannot revive it.
    player.power = CJiki::kMaxPower - 1;
    Step();
    EXPECT_EQ(item->state, CItemBase::FallingForGood);
    player.power = CJiki::kMaxPower;
    PlacePlayer(300.0f, 126.0f);
    item->SetState(CItemBase::HomingWhileControllable);
    Step();
    EXPECT_EQ(item->state, CItemBase::FallingForGood);
}

TEST_F(ItemPlay, HomingItemsReachThePlayerAndAreTakenThere) {
    CJiki& player = *Play().player;
    player.power = CJiki::kMaxPower;
    PlacePlayer(300.0f, 100.0f);
    for (int i = 0; i < 5; ++i) {
        Play().CreateScoreUp(80 + 40 * i, 420);
    }
    const int frames = StepUntil([this] { return Play().items.Empty(); }, 120);
    EXPECT_LT(frames, 120) << "every item flew to the player and was collected";
}

TEST_F(ItemPlay, CancelPointsHomeAtOnceAndDropAwayWhenThePlayerLosesControl) {
    Play().CreateScoreUpS(100, 300);
    CItemBase* item = OnlyItem();
    EXPECT_EQ(item->state, CItemBase::HomingAtFullPower);
    const float before = DistanceToPlayer(item);
    Step(3);
    EXPECT_LT(DistanceToPlayer(item), before - 20.0f) << "homes whatever the player's power";
    Play().player->controllable = false;
    Step();
    EXPECT_EQ(item->state, CItemBase::FallingForGood);
    const float y = item->y;
    Step(30);
    EXPECT_NE(item->y, y);
    Play().player->controllable = true;
}

TEST_F(ItemPlay, ControllableHomingEndsWhenThePlayerLosesControl) {
    Play().CreateBombGageUp(100, 300);
    CItemBase* item = OnlyItem();
    item->SetState(CItemBase::HomingWhileControllable);
    Step(2);
    EXPECT_EQ(item->state, CItemBase::HomingWhileControllable);
    Play().player->controllable = false;
    Step();
    EXPECT_EQ(item->state, CItemBase::FallingForGood);
}

TEST_F(ItemPlay, ItemsStandStillWhilePlayIsOff) {
    Play().CreatePowUp2(100, 300);
    CItemBase* item = OnlyItem();
    Play().playing = 0;
    Step(10);
    EXPECT_EQ(item->y, 300.0f);
    Play().playing = 1;
    Step();
    EXPECT_LT(item->y, 300.0f);
}

TEST(ItemChain, ScoreFollowsTheThreeSlopesAndTheCap) {
    struct Case {
        int chain;
        int points;
    };
    const Case cases[] = {{1, 40},    {9, 360},    {10, 400},  {18, 3600},
                          {19, 4000}, {42, 50000}, {43, 51200}};
    for (const Case& c : cases) {
        EXPECT_EQ(CItemBase::ChainScore(c.chain), c.points) << "chain " << c.chain;
    }
}

TEST_F(ItemPlay, PowerTakenAtFullPowerScoresTheGrowingChain) {
    CJiki& player = *Play().player;
    player.power = CJiki::kMaxPower;
    Play().score = 0;
    const int left = static_cast<int>(player.x) + 25;
    const int top = static_cast<int>(player.y) + 25;
    struct Take {
        bool large;
        int points;
    };
    // Chains 1, 9 (a large item adds eight), 10, 18 and 19, at the multiplier of mode 0.
    const Take takes[] = {{false, 40}, {true, 360}, {false, 400}, {true, 3600}, {false, 4000}};
    for (const Take& take : takes) {
        const int before = Play().score;
        if (take.large) {
            Play().CreatePowUp2(left, top);
        } else {
            Play().CreatePowUp(left, top);
        }
        Step();
        EXPECT_TRUE(Play().items.Empty()) << "taken at once";
        EXPECT_EQ(Play().score - before, take.points);
    }
}
