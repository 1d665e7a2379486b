// The second extra boss (boss number 10): his assembly, the first lethal hit
// that leaves him at 1 life point for the rest of the fight, the thresholds
// that then pass one after the other into the finale, and his own cards.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "boss/BossScene.h"
#include "boss/extra2/CBossCF4.h"
#include "boss/spell/SpellBarState.h"
#include "play/StageEndState.h"
#include "save/CSpellData.h"

namespace bosstest {
namespace {
// The frame limit for the run from the lethal hit to the explosion, which passes through five
// phase changes with their declarations.
constexpr int kLongFight = 6000;

class BossCF4Fight : public BossScene {
  protected:
    // Returns as soon as he exists, while he is still assembling and at 1 life point. A test that
    // needs him vulnerable has to wait for that itself.
    CBossCF4* Arrive() {
        WriteTwentyCardNames();
        Enter(CShooting::ModeExtra2, "Boss 10\n");
        MakePlayerImmune();
        FramesUntil([this] { return Boss() != nullptr; }, 10);
        return dynamic_cast<CBossCF4*>(Boss());
    }
    CSpellData& Record(int n) { return *Play().SpellRecord(n); }
};

TEST_F(BossCF4Fight, HeGathersFromSevenMochiWhileHisBarFills) {
    CBossCF4* boss = Arrive();
    ASSERT_NE(boss, nullptr);
    // The bar fills from 1 up to maxLife during the assembly, so full life is expected only once
    // that phase is over.
    EXPECT_EQ(boss->life, 1);
    EXPECT_EQ(boss->maxLife, CBossCF4::kLife);
    EXPECT_TRUE(boss->bombProof);
    FramesUntil([this] { return Play().enemies.Count() == 7; }, 200);
    EXPECT_EQ(Play().enemies.Count(), 7);
    FramesUntil([&] { return boss->phase != CBossCF4::Assembly; }, 600);
    EXPECT_EQ(boss->phase, CBossCF4::RainAndFan);
    EXPECT_EQ(boss->life, CBossCF4::kLife);
    EXPECT_TRUE(boss->optionsShown);
    EXPECT_TRUE(Play().enemies.Empty()) << "the mochi are gone into him";
}

TEST_F(BossCF4Fight, AfterTheFirstLethalHitHitsDoNothingAndTheThresholdsRunIntoTheFinale) {
    CBossCF4* boss = Arrive();
    ASSERT_NE(boss, nullptr);
    // Both conditions matter: card 15 must be on the bar, and his invincibility must be over for
    // the hit to land.
    FramesUntil([&] { return Play().spellBar->record == &Record(15) && !boss->invincible; }, 900);
    ASSERT_EQ(Play().spellBar->record, &Record(15));
    // The largest int is lethal whatever his life is at this moment.
    ShootBoss(INT_MAX);
    Frames(1);
    EXPECT_EQ(boss->life, 1);
    EXPECT_TRUE(boss->defeated);
    // Damage is called directly, so no shot has to reach him. The sizes run from the smallest hit
    // to the largest; plain subtraction would give 0 for the first and -2147483646 for the last,
    // yet he stays at 1.
    for (const int damage : {1, 1000, INT_MAX}) {
        boss->Damage(damage);
        EXPECT_EQ(boss->life, 1) << damage;
    }
    EXPECT_FALSE(Play().bossExploding);

    std::set<int> phases;
    int changes = 0;
    int last = boss->phase;
    const int scoreBefore = Play().score;
    // The condition runs as the frames pass, so it also serves as the observer that notes each
    // phase change. No shot is fired in this stretch; the phases move on by themselves.
    FramesUntil(
        [&] {
            if (Play().bossExploding) {
                return true;
            }
            if (boss->phase != last) {
                ++changes;
                last = boss->phase;
                phases.insert(last);
            }
            return false;
        },
        kLongFight);
    ASSERT_TRUE(Play().bossExploding) << "stuck in phase " << last;
    EXPECT_EQ(last, CBossCF4::Finale);
    EXPECT_EQ(phases, (std::set<int>{CBossCF4::ClosingMines, CBossCF4::Emitters, CBossCF4::MineV,
                                     CBossCF4::RouteShots, CBossCF4::Finale}));
    // The set drops duplicates, so it could not show a phase entered twice. Five changes for five
    // different phases prove that each was entered once.
    EXPECT_EQ(changes, 5) << "one pass through each pair, no loop";
    EXPECT_GE(Play().score - scoreBefore, 50000) << "the kill score of his own finale";
    // With one point left each card is already below its threshold, but it is still declared once
    // before it gives way to the next.
    for (int card = 15; card <= 19; ++card) {
        EXPECT_EQ(Record(card).metTotal, 1) << card;
    }
    // His cards are counted under 15 to 19, so these first records must stay at 0.
    for (int card = 0; card <= 2; ++card) {
        EXPECT_EQ(Record(card).metTotal, 0) << "the first extra boss's card " << card;
    }
    FramesUntil([this] { return Play().stageEnd->state == StageEndState::Cleared; }, 400);
    EXPECT_EQ(Play().stageEnd->state, StageEndState::Cleared);
}

}  // namespace
}  // namespace bosstest
