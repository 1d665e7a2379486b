// The score rules, driven through a running game: the mode multiplier and
// rounding, extra lives, the graze bonus, point items by height, the bomb
// stock overflow.
#include <limits>

#include "combat/CombatScene.h"
#include "effect/CItemBase.h"
#include "script/CText.h"

namespace combattest {
namespace {

class ScoringTest : public CombatScene {};

TEST_F(ScoringTest, AddScoreAppliesTheModeMultiplierAndRoundsDownToTens) {
    Enter();
    struct Case {
        int mode;
        int award;
        int points;
    };
    // Rounding comes after the multiplier: 105 * 4 = 420 stays 420, while rounding first would
    // give 400. In the same way an award of 3 in ModeExtra2 still earns 20 instead of nothing.
    const Case cases[] = {
        {CShooting::ModeFirst, 100, 100},  {CShooting::ModeFirst, 15, 10},
        {CShooting::ModeFirst, 9, 0},      {CShooting::ModeSecond, 100, 400},
        {CShooting::ModeSecond, 105, 420}, {CShooting::ModeExtra1, 100, 600},
        {CShooting::ModeExtra2, 3, 20},    {CShooting::ModeStaffRoll, 100000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " award " << c.award);
        // The mode is switched within one running game, so the score carries over from case to
        // case and only differences are compared.
        Play().SetMode(c.mode);
        const int before = Play().score;
        const int stageBefore = Play().stageScore;
        EXPECT_EQ(Play().AddScore(c.award), c.points);
        EXPECT_EQ(Play().score - before, c.points);
        EXPECT_EQ(Play().stageScore - stageBefore, c.points);
    }
}

TEST_F(ScoringTest, RawScoreIgnoresTheMultiplierEvenInTheStaffRoll) {
    Enter();
    Play().SetMode(CShooting::ModeStaffRoll);
    // 15 stays 15: the raw path skips the rounding to tens as well as the multiplier, which is 0
    // in this mode.
    EXPECT_EQ(Play().AddScoreRaw(15), 15);
    EXPECT_EQ(Play().score, 15);
}

TEST_F(ScoringTest, OneLargeAwardPassesOnlyOneExtendMarkAndTheNextAwardGivesTheSecond) {
    Enter();
    const int lives = Ship().lives;
    Play().score = 9999990;
    // The score lands on 28,999,990, yet the index moves by one step, because one call gives at
    // most one life. The next award of 10 gives the second life, although it adds almost nothing
    // itself.
    Play().AddScoreRaw(19000000);
    EXPECT_EQ(Play().extendIndex, 1);
    EXPECT_EQ(Ship().lives, lives + 1);
    Play().AddScoreRaw(10);
    EXPECT_EQ(Play().extendIndex, 2);
    EXPECT_EQ(Ship().lives, lives + 2);
    Play().AddScoreRaw(10);
    EXPECT_EQ(Play().extendIndex, 2) << "30,000,000 is not reached yet";
}

TEST_F(ScoringTest, AnExtraLifeShowsItsNotice) {
    Enter();
    // The notice must be hidden beforehand, or its state after the award would prove nothing.
    ASSERT_EQ(Play().text->notice.state, CNoticeLine::Hidden);
    // Exactly 10,000,000 is enough: a mark counts when it is reached, not only when it is passed.
    Play().AddScoreRaw(10000000);
    ASSERT_EQ(Play().extendIndex, 1);
    EXPECT_EQ(Play().text->notice.state, CNoticeLine::DroppingIn);
    EXPECT_EQ(Play().text->notice.text, "Life Extended");
}

TEST_F(ScoringTest, ExtendsStopAfterTheFifthMark) {
    Enter();
    Play().score = 79999990;
    // The index is set by hand to match the score, as if four lives had been given. Ten more
    // points reach 80,000,000, the fifth mark.
    Play().extendIndex = 4;
    Play().AddScoreRaw(10);
    EXPECT_EQ(Play().extendIndex, 5);
    Play().AddScoreRaw(100000000);
    EXPECT_EQ(Play().extendIndex, 5);
}

TEST_F(ScoringTest, TheScoreSaturatesInsteadOfWrappingNegative) {
    Enter(CShooting::ModeExtra2);
    Play().score = std::numeric_limits<int>::max() - 100;
    Play().AddScore(1000000);
    EXPECT_EQ(Play().score, std::numeric_limits<int>::max());
    // Adding the largest int to a score already at that value is the hardest case: the plain sum
    // does not fit in an int.
    Play().AddScoreRaw(std::numeric_limits<int>::max());
    EXPECT_EQ(Play().score, std::numeric_limits<int>::max());
}

TEST_F(ScoringTest, GrazeBonusIsAHundredThenTenMorePerTenGrazes) {
    Enter();
    struct Case {
        int graze;
        int points;
    };
    // The bonus is 100 + 10 * (graze / 10) with whole division, so 19 gives 110 and 25 gives 120.
    for (const Case& c :
         {Case{1, 100}, Case{9, 100}, Case{10, 110}, Case{19, 110}, Case{25, 120}}) {
        Play().graze = c.graze;
        const int before = Play().score;
        Play().GrazeScore();
        EXPECT_EQ(Play().score - before, c.points) << "graze " << c.graze;
    }
}

TEST_F(ScoringTest, PointItemValueByHeight) {
    Enter();
    struct Case {
        int y;
        int value;
    };
    // Down to height 160 the value is flat. Below that it is 110,000 - 200 * y, so it drops at
    // once to 77,800 at 161 and reaches 30,000 at 400. At 401 the formula would give 29,800, but
    // the value stays at 30,000.
    const Case cases[] = {{100, 100000}, {160, 100000}, {161, 110000 - 200 * 161},
                          {300, 50000},  {400, 30000},  {401, 30000}};
    for (const Case& c : cases) {
        EXPECT_EQ(Play().PointItemValue(c.y), c.value) << "height " << c.y;
    }
}

// The item's top-left is placed so that its box touches the ship's pick-up reach.
void PutItemOnShip(CShooting& play, void (CShooting::*create)(int, int), int top) {
    // For a ship at x 150 this gives 178. The create function comes in as a member pointer, so
    // point items and bomb items are placed the same way.
    const int left = static_cast<int>(play.player->x) + 28;
    (play.*create)(left, top);
}

TEST_F(ScoringTest, APointItemTakenWithItsCentreAt300IsWorthFiftyThousandTimesTheMultiplier) {
    Enter(CShooting::ModeSecond);
    // Centre height 300: top 290; the ship sits so its hit box meets the item there.
    PlacePlayer(150.0f, 260.0f);
    PutItemOnShip(Play(), &CShooting::CreateScoreUp, 290);
    // Speed and fall are stopped so the item is still at height 300 when it is taken. Each pixel
    // of movement would change its value by 200 before the multiplier.
    Play().items.Head()->riseSpeed = 0.0f;
    Play().items.Head()->fallAccel = 0;
    const int before = Play().score;
    Frames(1);
    EXPECT_EQ(Play().items.Count(), 0);
    EXPECT_EQ(Play().score - before, 4 * 50000);
    EXPECT_EQ(Play().pointItems, 1);
    EXPECT_EQ(Play().stageItems, 1);
}

TEST_F(ScoringTest, ABombItemWithAFullStockGivesAHundredThousandPointsInstead) {
    Enter();
    PlacePlayer(150.0f, 260.0f);
    // 3 leaves room, so the stock grows to 4 and no points are given. 5 is the full stock, which
    // stays at 5 and pays the points.
    for (const int stock : {3, 5}) {
        SCOPED_TRACE(testing::Message() << "stock " << stock);
        Play().bombs = stock;
        PutItemOnShip(Play(), &CShooting::CreateBombGageUp, 290);
        const int before = Play().score;
        Frames(1);
        EXPECT_EQ(Play().items.Count(), 0);
        EXPECT_EQ(Play().bombs, stock == 5 ? 5 : stock + 1);
        EXPECT_EQ(Play().score - before, stock == 5 ? 100000 : 0);
    }
}

}  // namespace
}  // namespace combattest
