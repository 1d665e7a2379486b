// The stage-2 boss frame by frame: its rows, the entry, the alternation of
// its first attacks, the shuffled selector after the hand-over, its dash,
// and the cross dash whose seeds burst together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "boss/BossScene.h"
#include "boss/stage2/CBoss2.h"
#include "effect/CEffect.h"
#include "enemy/bullets/CEnemyStopShot.h"

namespace bosstest {
namespace {

class Boss2 : public BossScene {
  protected:
    // Stage 2's boss, which has nothing to say and so fights at once.
    CBoss2* Fight(int mode) {
        Enter(mode, "Boss 2\n");
        MakePlayerImmune();
        FramesUntil([this] { return Boss() != nullptr && Boss()->phase != CBoss2::Entry; }, 200);
        return dynamic_cast<CBoss2*>(Play().boss);
    }
    bool UntilPhase(CBoss2* boss, int phase, int limit = 4000) {
        FramesUntil([boss, phase] { return boss->phase == phase; }, limit);
        return boss->phase == phase;
    }
};

class Boss2Rows : public Boss2, public ::testing::WithParamInterface<int> {};

TEST_P(Boss2Rows, EntersToItsLineThenAlternatesTheDiveTheCrossAndTheFan) {
    const int mode = GetParam();
    CBoss2* boss = Fight(mode);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->patternRow, mode == CShooting::ModeFirst ? 0 : 1);
    EXPECT_EQ(boss->phase, CBoss2::DiveDash);
    EXPECT_GE(boss->y, 111.0f);
    EXPECT_EQ(boss->maxLife, 140000);
    EXPECT_EQ(boss->options.size(), 3u);
    EXPECT_EQ(boss->lastAlternation, 0);
    // The dive: 300 px/s on Normal, 400 on Hard, down to the 300 line.
    FramesUntil([boss] { return boss->subState == 1; });
    EXPECT_EQ(boss->speed, mode == CShooting::ModeFirst ? 300 : 400);
    const int order[] = {CBoss2::CrossDash, CBoss2::DownwardFan, CBoss2::DiveDash,
                         CBoss2::CrossDash};
    for (int next : order) {
        ASSERT_TRUE(UntilPhase(boss, next)) << "waited for phase " << next;
        EXPECT_EQ(boss->selectorIndex, CBoss2::Alternating);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Boss2Rows,
                         ::testing::Values(CShooting::ModeFirst, CShooting::ModeSecond,
                                           CShooting::ModeExtra1));

TEST_F(Boss2, TheFirstThreePicksAfterTheHandOverAreThreeDifferentAttacks) {
    CBoss2* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    const std::set<int> attacks = {CBoss2::DiamondDash, CBoss2::AimedFan, CBoss2::AimedBursts};
    // Many generator states, so that every draw the selector can meet is met.
    for (int seed = 0; seed < 64; ++seed) {
        SCOPED_TRACE(seed);
        Play().ReseedRandom(seed);
        boss->selectorIndex = CBoss2::Alternating;
        boss->life = CBoss2::kShuffleLife - 1;
        boss->choiceHistory = {0, 1, 2};
        std::vector<int> picks;
        for (int i = 0; i < 3; ++i) {
            boss->RunSelector();
            picks.push_back(boss->phase);
        }
        EXPECT_EQ(boss->selectorIndex, CBoss2::Shuffled);
        EXPECT_EQ(std::set<int>(picks.begin(), picks.end()), attacks);
        // Later picks only avoid the one just made.
        for (int i = 0; i < 12; ++i) {
            const int last = boss->phase;
            boss->RunSelector();
            EXPECT_NE(boss->phase, last);
            EXPECT_EQ(attacks.count(boss->phase), 1u);
        }
    }
}

TEST_F(Boss2, TheSelectorsHandOverByLife) {
    CBoss2* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    const struct {
        int selector;
        int life;
        int phase;
        int selectorAfter;
    } cases[] = {
        // At the threshold the alternation goes on.
        {CBoss2::Alternating, CBoss2::kShuffleLife, CBoss2::DownwardFan, CBoss2::Alternating},
        {CBoss2::Shuffled, CBoss2::kLastAttackLife - 1, CBoss2::Reflecting, CBoss2::NoSelector},
        // Straight through both when a hit took it that low at once.
        {CBoss2::Alternating, 1000, CBoss2::Reflecting, CBoss2::NoSelector},
    };
    for (const auto& c : cases) {
        boss->selectorIndex = c.selector;
        boss->life = c.life;
        boss->lastAlternation = 0;
        boss->subState = 5;
        boss->RunSelector();
        EXPECT_EQ(boss->phase, c.phase) << c.life;
        EXPECT_EQ(boss->selectorIndex, c.selectorAfter) << c.life;
        EXPECT_EQ(boss->subState, 0);
    }
}

TEST_F(Boss2, ACrossDashBelowNinetyThousandGoesToTheTopAndHandsOver) {
    CBoss2* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilPhase(boss, CBoss2::CrossDash));
    boss->life = CBoss2::kTopLife;
    ASSERT_TRUE(UntilPhase(boss, CBoss2::ToTheTop, 10));
    FramesUntil([boss] { return boss->phase != CBoss2::ToTheTop; });
    EXPECT_EQ(boss->selectorIndex, CBoss2::Shuffled);
    EXPECT_EQ(boss->choiceHistory[1], CBoss2::kNoChoice);
    EXPECT_NE(boss->choiceHistory[0], CBoss2::kNoChoice);
    EXPECT_NEAR(boss->x, 166.0f, 10.0f);
    EXPECT_NEAR(boss->y, 64.0f, 10.0f);
}

TEST_F(Boss2, ADashOntoItsOwnSpotKeepsItsHeadingAndArrivesAtOnce) {
    CBoss2* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    const float step = 300.0f * kFrameDelta;
    boss->speed = 300;
    boss->x = 150.0f;
    boss->y = 150.0f;
    boss->targetX = 150;
    boss->targetY = 150;
    boss->dashAngle = 1.0f;
    EXPECT_TRUE(boss->Dash(kFrameDelta));
    EXPECT_FLOAT_EQ(boss->dashAngle, 1.0f);
    // It still takes its step along the kept heading.
    EXPECT_NEAR(boss->x, 150.0f + std::cos(1.0f) * step, 1e-3f);
    EXPECT_NEAR(boss->y, 150.0f + std::sin(1.0f) * step, 1e-3f);

    // A far target turns the heading and leaves an after-image every tenth of a second.
    boss->x = 100.0f;
    boss->y = 100.0f;
    boss->targetX = 300;
    boss->targetY = 100;
    boss->afterImageTimer = 0.0f;
    const int before = Play().backEffects.Count();
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_FALSE(boss->Dash(kFrameDelta));
    }
    EXPECT_FLOAT_EQ(boss->dashAngle, 0.0f);
    EXPECT_EQ(Play().backEffects.Count(), before + 1);
}

TEST_F(Boss2, TheSeedsOfTheCrossDashAllBurstTogether) {
    CBoss2* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilPhase(boss, CBoss2::CrossDash));
    const int waited = FramesUntil([boss] { return boss->subState == 1; });
    ASSERT_EQ(boss->subState, 1) << "after " << waited << " frames";
    const int dashStart = 0;
    struct Seed {
        int dash;
        int burstFrame;
    };
    std::map<const CEnemyStopShot*, Seed> seeds;
    std::map<int, std::set<int>> burstFrames;
    std::map<int, int> counts;
    for (int frame = 1; frame <= 160; ++frame) {
        Frames(1);
        std::set<const CEnemyStopShot*> present;
        Play().enemyShots.ForEach([&](CJikiShot* shot) {
            const auto* seed = dynamic_cast<const CEnemyStopShot*>(shot);
            if (seed == nullptr) {
                return;
            }
            present.insert(seed);
            // Seeds dropped in the frame a dash arrives belong to that dash.
            const int dash = boss->phase == CBoss2::CrossDash && boss->subState <= 2 ? 1 : 2;
            auto [entry, added] = seeds.try_emplace(seed, Seed{dash, -1});
            if (added) {
                ++counts[dash];
            }
            if (seed->mode == CEnemyStopShot::Bursting && entry->second.burstFrame < 0) {
                entry->second.burstFrame = frame;
                burstFrames[entry->second.dash].insert(frame);
            }
        });
        // A seed that has gone may leave its address to a new one.
        std::erase_if(seeds, [&present](const auto& entry) { return !present.count(entry.first); });
    }
    ASSERT_GT(counts[1], 20);
    ASSERT_GT(counts[2], 20);
    ASSERT_EQ(burstFrames[1].size(), 1u) << "the first dash's seeds burst apart";
    ASSERT_EQ(burstFrames[2].size(), 1u) << "the second dash's seeds burst apart";
    // Three seconds after the first dash began, 96 frames of 1/32 s; the second dash's
    // seeds leave out the pause between the dashes and so burst with them.
    EXPECT_EQ(*burstFrames[1].begin() - dashStart, 96);
    EXPECT_NEAR(*burstFrames[2].begin(), *burstFrames[1].begin(), 1);
}

}  // namespace
}  // namespace bosstest
