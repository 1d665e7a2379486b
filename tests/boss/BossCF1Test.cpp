// The frost rabbit (boss number 7): her cards' declarations and records, a
// big hit that skips card 12, and the wisps of card 13 that leave with it.
#include <gtest/gtest.h>

#include "boss/BossScene.h"
#include "boss/extra1/CBossCF1.h"
#include "boss/extra1/CBossCF1Enemy.h"
#include "boss/spell/SpellBarState.h"
#include "save/CSpellData.h"

namespace bosstest {
namespace {

// The tests steer the fight by life alone: a shot brings the boss to a chosen threshold, then
// frames run until her phase or the spell bar shows the result. Arrive must come first, because it
// enters the stage and waits until she can be hurt.
class BossCF1Fight : public BossScene {
  protected:
    // In the extra mode, the boss past her entry and vulnerable.
    CBossCF1* Arrive() {
        WriteTwentyCardNames();
        Enter(CShooting::ModeExtra1, "Boss 7\n");
        MakePlayerImmune();
        FramesUntil([this] { return Boss() != nullptr && !Boss()->invincible; }, 200);
        return dynamic_cast<CBossCF1*>(Boss());
    }
    // Hits until the boss leaves `phase`, the declaration pause waited out first.
    void HitOutOf(CBossCF1& boss, int phase) {
        // A shot fired during the pause would not count, so the wait comes before the damage is
        // worked out. Taking life - 1 leaves one point: the phase ends by its threshold and not by
        // her death.
        FramesUntil([&] { return !boss.invincible; }, 400);
        ShootBoss(boss.life - 1);
        FramesUntil([&] { return boss.phase != phase; }, 400);
    }
    // Returns the play's own record, not a copy, so its address can be compared with the record on
    // the spell bar.
    CSpellData& Record(int n) { return *Play().SpellRecord(n); }
};

TEST_F(BossCF1Fight, EachCardIsDeclaredOnArrivalAndRecordedAsMet) {
    CBossCF1* boss = Arrive();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->phase, CBossCF1::DoubleRing);
    EXPECT_EQ(boss->patternRow, 0) << "one row whatever the mode";

    ShootBoss(boss->life - CBossCF1::kDoubleRingEnd);
    // The bar turns active only at the declaration, so this wait also covers her flight to the
    // spot checked below.
    FramesUntil([&] { return Play().spellBar->active == 1; }, 400);
    EXPECT_EQ(boss->phase, CBossCF1::RisingBullets);
    EXPECT_EQ(Play().spellBar->record, &Record(12));
    EXPECT_EQ(Record(12).metTotal, 1);
    EXPECT_NEAR(boss->x, 200.0f, 8.0f);
    EXPECT_NEAR(boss->y, 60.0f, 8.0f);

    FramesUntil([&] { return !boss->invincible; }, 400);
    ShootBoss(boss->life - CBossCF1::kRisingBulletsEnd);
    FramesUntil([&] { return Play().spellBar->record == &Record(13); }, 400);
    EXPECT_EQ(boss->phase, CBossCF1::CirclingWisps);
    EXPECT_EQ(Record(12).capturedTotal, 1) << "nothing hit the immune ship";
    int wisps = 0;
    // The cast picks out the wisps among the enemies; an enemy of another type adds 0.
    Play().enemies.ForEach(
        [&](CEnemy* enemy) { wisps += dynamic_cast<CBossCF1Enemy*>(enemy) != nullptr ? 1 : 0; });
    EXPECT_EQ(wisps, 4);

    HitOutOf(*boss, CBossCF1::CirclingWisps);
    EXPECT_TRUE(Play().enemies.Empty()) << "the wisps leave with their card";
    HitOutOf(*boss, CBossCF1::CounterRings);
    FramesUntil([&] { return Play().spellBar->record == &Record(14); }, 400);
    EXPECT_EQ(Record(14).metTotal, 1);
    EXPECT_EQ(boss->phase, CBossCF1::OrbitingEmitter);
    FramesUntil([&] { return !boss->invincible; }, 400);
    // This hit takes her whole life, unlike those of HitOutOf, because the last card ends with her
    // death.
    ShootBoss(boss->life);
    FramesUntil([&] { return Play().bossExploding; }, 10);
    EXPECT_EQ(Record(14).capturedTotal, 1);
    // Cards 12, 13 and 14. The counter rings between the last two add none.
    EXPECT_EQ(Play().spellBar->cardsMet, 3);
}

TEST_F(BossCF1Fight, ABigHitInTheFirstAttackSkipsCardTwelveAndFliesOnToCardThirteen) {
    CBossCF1* boss = Arrive();
    ASSERT_NE(boss, nullptr);
    // One hit takes her straight to the end of the second attack, past the end of the first. The
    // phases still change one at a time, so she enters the rising bullets before leaving them.
    ShootBoss(boss->life - CBossCF1::kRisingBulletsEnd);
    FramesUntil([&] { return boss->phase == CBossCF1::RisingBullets; }, 10);
    ASSERT_EQ(boss->phase, CBossCF1::RisingBullets);
    // The second's pause, then the card's first frame ends it.
    FramesUntil([&] { return boss->phase != CBossCF1::RisingBullets; }, 100);
    EXPECT_EQ(boss->phase, CBossCF1::CirclingWisps);
    EXPECT_EQ(Record(12).metTotal, 0) << "card 12 was never declared";
    FramesUntil([&] { return Play().spellBar->active == 1; }, 400);
    EXPECT_EQ(Play().spellBar->record, &Record(13));
    EXPECT_EQ(Record(13).metTotal, 1);
    // Checked again once card 13 is up, in case its declaration had counted the skipped card late.
    EXPECT_EQ(Record(12).metTotal, 0);
}

}  // namespace
}  // namespace bosstest
