// The stage-1 boss frame by frame: its rows (and the extra modes falling back
// to the last row), the sweep with its aimed volleys and turning fans, the
// life threshold, and the rest of its table down to the final spray.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boss/BossScene.h"
#include "boss/stage1/CBoss1.h"
#include "enemy/bullets/CEnemyBullet.h"
#include "enemy/bullets/CLaser.h"
#include "play/Angles.h"

namespace bosstest {
namespace {

class Boss1 : public BossScene {
  protected:
    // Stage 1 up to its boss, which has nothing to say and so fights at once.
    CBoss1* Fight(int mode) {
        Enter(mode, "Boss 1\n");
        MakePlayerImmune();
        FramesUntil([this] { return Boss() != nullptr && Boss()->phase != CBoss1::Entry; }, 200);
        return dynamic_cast<CBoss1*>(Play().boss);
    }
    // Frames until the boss is in `phase`; false if it never gets there.
    bool UntilPhase(int phase, int limit = 2000) {
        FramesUntil([this, phase] { return Boss()->phase == phase; }, limit);
        return Boss()->phase == phase;
    }
    int Lasers() {
        int lasers = 0;
        Play().enemyShots.ForEach([&lasers](CJikiShot* shot) {
            lasers += dynamic_cast<CLaser*>(shot) != nullptr ? 1 : 0;
        });
        return lasers;
    }
};

class Boss1Rows : public Boss1, public ::testing::WithParamInterface<int> {};

TEST_P(Boss1Rows, TheOpeningRingIsFortyShotsOnNormalAndAHundredAndTwentyOnHard) {
    const int mode = GetParam();
    CBoss1* boss = Fight(mode);
    ASSERT_NE(boss, nullptr);
    // The extra modes have no row of their own: they take the last one.
    EXPECT_EQ(boss->patternRow, mode == CShooting::ModeFirst ? 0 : 1);
    Frames(1);
    EXPECT_EQ(Play().enemyShots.Count(), mode == CShooting::ModeFirst ? 40 : 120);
    EXPECT_EQ(boss->phase, CBoss1::LegLeft);
    EXPECT_EQ(boss->targetX, 120);
    EXPECT_EQ(boss->targetY, 111);
}

INSTANTIATE_TEST_SUITE_P(Modes, Boss1Rows,
                         ::testing::Values(CShooting::ModeFirst, CShooting::ModeSecond,
                                           CShooting::ModeExtra1));

TEST_F(Boss1, TheSweepGoesLeftRightCentreAndTurnsItsFansFromTheSecondLapOn) {
    CBoss1* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    const int legs[] = {CBoss1::LegRight, CBoss1::LegCentre, CBoss1::LegLeft};
    const int targets[] = {262, 176, 104};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(UntilPhase(legs[i]));
        EXPECT_EQ(boss->targetX, targets[i]);
        EXPECT_EQ(boss->fanMode, i == 2 ? 1 : 0);
    }
    // The first fan volley, the newest six bullets: both fans straight down, spread by pi/12.
    FramesUntil([boss] { return boss->fanStep != 0; });
    std::vector<float> headings;
    Play().enemyShots.ForEach([&headings](CJikiShot* shot) {
        if (auto* bullet = dynamic_cast<CEnemyBullet*>(shot)) {
            headings.push_back(bullet->angle);
        }
    });
    ASSERT_GE(headings.size(), 6u);
    const float down = angles::kDown;
    const float spread = angles::kPi / 12;
    const float expected[] = {down - spread, down - spread, down,
                              down,          down + spread, down + spread};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(headings[headings.size() - 6 + static_cast<std::size_t>(i)], expected[i],
                    1e-5f);
    }
    // Then 1, 2, 3, -2, -1, 0, on across the laps.
    std::vector<int> steps = {boss->fanStep};
    while (steps.size() < 7) {
        const int before = boss->fanStep;
        FramesUntil([boss, before] { return boss->fanStep != before; });
        steps.push_back(boss->fanStep);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, -2, -1, 0, 1}));
}

TEST_F(Boss1, BelowFifteenThousandTheSweepBreaksOffAfterTheVolleyDueThatFrame) {
    CBoss1* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilPhase(CBoss1::LegRight));
    boss->life = CBoss1::kLaserLife;
    Frames(1);
    EXPECT_EQ(boss->phase, CBoss1::LegRight) << "15000 itself is not below";
    // An aimed volley is due this frame: three at the player and five downward.
    boss->timerA = 0.99f;
    boss->life = CBoss1::kLaserLife - 1;
    Play().enemyShots.Clear();
    Frames(1);
    EXPECT_EQ(Play().enemyShots.Count(), 8);
    EXPECT_EQ(boss->phase, CBoss1::ToCentre);
    EXPECT_EQ(boss->targetX, 176);
    EXPECT_EQ(boss->targetY, 111);
}

class Boss1Ending : public Boss1, public ::testing::WithParamInterface<int> {};

TEST_P(Boss1Ending, AtTheCentreItDropsTwoLasersFiresSevenNeedleFansAndSpraysUntilItFalls) {
    const bool normal = GetParam() == CShooting::ModeFirst;
    CBoss1* boss = Fight(GetParam());
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilPhase(CBoss1::LegRight));
    boss->life = CBoss1::kLaserLife - 1;
    ASSERT_TRUE(UntilPhase(CBoss1::LaserWait));
    EXPECT_EQ(Lasers(), 2);
    EXPECT_EQ(boss->poseRow, normal ? int{CBoss1::PoseCasting} : int{CEnemy::PoseStill});
    ASSERT_TRUE(UntilPhase(CBoss1::Needles, 40));
    // Seven volleys 0.3 s apart (ten frames each), then the spray.
    const int needleFrames = FramesUntil([boss] { return boss->phase != CBoss1::Needles; }, 200);
    EXPECT_EQ(needleFrames, 70);
    EXPECT_EQ(boss->phase, CBoss1::Spray);
    EXPECT_EQ(boss->poseRow, normal ? int{CBoss1::PoseAfterNeedles} : int{CEnemy::PoseStill});
    // Every 0.08 s (Normal) or 0.05 s (Hard): every third or second frame. Half a second is
    // too short for any of them to leave the field.
    Play().enemyShots.Clear();
    Frames(16);
    EXPECT_GE(Play().enemyShots.Count(), normal ? 5 : 8) << "the spray goes on";
    EXPECT_EQ(boss->phase, CBoss1::Spray) << "no exit but death";
    ShootBoss(boss->life);
    Frames(1);
    EXPECT_TRUE(Play().bossExploding);
}

INSTANTIATE_TEST_SUITE_P(Modes, Boss1Ending,
                         ::testing::Values(CShooting::ModeFirst, CShooting::ModeSecond));

}  // namespace
}  // namespace bosstest
