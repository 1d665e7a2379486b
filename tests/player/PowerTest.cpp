// Power points, the two levels at the table's edges, losing power with a
// life, item pick-ups and the life cap, on the ship of a real play scene.
#include <algorithm>

#include "effect/CItemBase.h"
#include "player/PlayerScene.h"

namespace {
// Gives the ship power points and items directly, without running frames, and checks the points,
// the two levels, the chain and the score that result. The table pairs a power value with the shot
// and option level it must give, using the last value before each step and the first one on it.
// Each call to gain or lose power has to leave both levels in line with the new points, apart from
// the first ship, which keeps what it has reached.
struct Levels {
    int power;
    int shotLevel;
    int optionLevel;
};
// Each edge of the power table, and a pick-up past the cap.
constexpr Levels kTable[] = {
    {7, 0, 0},   {8, 0, 1},   {15, 0, 1},  {16, 1, 1},  {31, 1, 1},  {32, 1, 2}, {47, 1, 2},
    {48, 2, 2},  {63, 2, 2},  {64, 2, 3},  {79, 2, 3},  {80, 3, 3},  {95, 3, 3}, {96, 3, 4},
    {111, 3, 4}, {112, 4, 4}, {127, 4, 4}, {128, 4, 5}, {500, 4, 5},
};
}  // namespace

TEST_F(PlayerScene, PowerLevelsFollowTheTableAtEveryEdge) {
    Enter(1);
    for (const Levels& row : kTable) {
        // Every row starts from nothing, so a single gain has to pass all the steps below it: 500
        // points go straight to levels 4 and 5, and the points stop at 128.
        Ship().power = 0;
        Ship().powerLevel = 0;
        Ship().optionLevel = 0;
        Ship().AddPower(row.power);
        EXPECT_EQ(Ship().power, std::min(row.power, CJiki::kMaxPower)) << row.power;
        EXPECT_EQ(Ship().powerLevel, row.shotLevel) << row.power;
        EXPECT_EQ(Ship().optionLevel, row.optionLevel) << row.power;
    }
}

TEST_F(PlayerScene, LosingPowerDropsSixteenPointsAndBothLevels) {
    Enter(1);
    struct Case {
        int before;
        int after;
        int shotLevel;
        int optionLevel;
    };
    // A loss takes 16 points but stops at zero, so 10 becomes 0 and not -6. From 128 it leaves
    // 112, where the shot level is still 4 but the option level falls from 5 to 4.
    const Case cases[] = {{20, 4, 0, 0}, {128, 112, 4, 4}, {10, 0, 0, 0}};
    for (const Case& c : cases) {
        // Only the points are reset here. The last row therefore starts with levels 4 and 4 from
        // the row before, and they have to come down to 0.
        Ship().power = 0;
        Ship().AddPower(c.before);
        Ship().itemChain = 12;
        Ship().LosePower();
        EXPECT_EQ(Ship().power, c.after) << c.before;
        EXPECT_EQ(Ship().powerLevel, c.shotLevel) << c.before;
        EXPECT_EQ(Ship().optionLevel, c.optionLevel) << c.before;
        EXPECT_EQ(Ship().itemChain, 0);
    }
}

TEST_F(PlayerScene, TheWideShipNeverLosesALevel) {
    Enter(0);
    Ship().AddPower(CJiki::kMaxPower);
    Ship().LosePower();
    EXPECT_EQ(Ship().power, 112);
    EXPECT_EQ(Ship().powerLevel, 4);
    // The table gives option level 4 for 112 points; this ship holds on to 5.
    EXPECT_EQ(Ship().optionLevel, 5);
    // The point still counts, but with no level gained the pick-up reports nothing.
    EXPECT_EQ(Ship().TakeItem(CItemBase::KindPowUp), CJiki::TakeNothing);
    EXPECT_EQ(Ship().power, 113);
    EXPECT_EQ(Ship().optionLevel, 5);
}

TEST_F(PlayerScene, ASmallPowerItemAt127ReachesFullPowerAndRaisesALevel) {
    Enter(2);
    Ship().AddPower(127);
    EXPECT_EQ(Ship().TakeItem(CItemBase::KindPowUp), CJiki::TakeLevelUp);
    EXPECT_EQ(Ship().power, CJiki::kMaxPower);
    EXPECT_EQ(Ship().powerLevel, 4);
    EXPECT_EQ(Ship().optionLevel, 5);
    // At full power it lengthens the chain instead.
    const int score = Play().score;
    // The chain grows by one and the score by 40 for each link, so the first item is worth 1 * 40.
    EXPECT_EQ(Ship().TakeItem(CItemBase::KindPowUp), CJiki::TakeNothing);
    EXPECT_EQ(Ship().itemChain, 1);
    EXPECT_EQ(Play().score, score + 40);
    // The large item adds eight links at once: the chain goes from 1 to 9 and the score rises by 9
    // * 40 = 360.
    EXPECT_EQ(Ship().TakeItem(CItemBase::KindPowUp2), CJiki::TakeNothing);
    EXPECT_EQ(Ship().itemChain, 9);
    EXPECT_EQ(Play().score, score + 40 + 360);
    // Eight more links make 50, and the chain must then stand exactly at its cap.
    Ship().itemChain = 42;
    Ship().TakeItem(CItemBase::KindPowUp2);
    EXPECT_EQ(Ship().itemChain, CJiki::kMaxItemChain);
}

TEST_F(PlayerScene, PowerItemsBelowFullPowerScoreTenTimesTheMultiplier) {
    Enter(3, CShooting::ModeSecond);
    const int score = Play().score;
    // Eight points reach the first option step, hence the level-up. The score rises by 40 although
    // the item brings eight points of power, so it does not grow with them.
    EXPECT_EQ(Ship().TakeItem(CItemBase::KindPowUp2), CJiki::TakeLevelUp);
    EXPECT_EQ(Ship().power, 8);
    EXPECT_EQ(Play().score, score + 40);
    EXPECT_EQ(Ship().TakeItem(CItemBase::KindFullPow), CJiki::TakeLevelUp);
    EXPECT_EQ(Ship().power, CJiki::kMaxPower);
    EXPECT_EQ(Ship().TakeItem(CItemBase::KindBombGageUp), CJiki::TakeNothing);
}

TEST_F(PlayerScene, LivesStopAtSixAndAtTenInTheFirstExtraMode) {
    Enter(0);
    // Twelve pick-ups go well past the cap, and those beyond it still report an extra life
    // although the number stays at six.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Ship().TakeItem(CItemBase::KindLifeRecover), CJiki::TakeExtraLife);
    }
    EXPECT_EQ(Ship().lives, 6);
    // The mode is changed in the running game, so the cap has to be looked up on each gain. Lives
    // continue from 6 and stop at 10.
    Play().gameMode = CShooting::ModeExtra1;
    for (int i = 0; i < 12; ++i) {
        Ship().AddLife();
    }
    EXPECT_EQ(Ship().lives, 10);
}

TEST_F(PlayerScene, TheExtraModesStartAtThirtyTwoPoints) {
    Enter(1, CShooting::ModeExtra2);
    // 32 is the first value of its table row, which gives shot level 1 and option level 2.
    EXPECT_EQ(Ship().power, 32);
    EXPECT_EQ(Ship().powerLevel, 1);
    EXPECT_EQ(Ship().optionLevel, 2);
}
