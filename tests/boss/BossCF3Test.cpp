// The first extra boss (boss number 8): the life floor of her first form,
// the staged revival and its card 11, the graze count that decides between
// her fall and the hidden revival, and card 10, where a hit on the ship ends
// the fight.
#include <gtest/gtest.h>

#include <algorithm>

#include "boss/BossScene.h"
#include "boss/extra1/CBossCF3.h"
#include "boss/spell/SpellBarState.h"
#include "play/StageEndState.h"
#include "player/CJiki.h"
#include "save/CSpellData.h"

namespace bosstest {
namespace {
constexpr int kLongFight = 4000;

class BossCF3Fight : public BossScene {
  protected:
    // In the first extra mode, past her intro and entry and vulnerable.
    CBossCF3* Arrive() {
        WriteTwentyCardNames();
        Enter(CShooting::ModeExtra1, "Boss 8\n");
        MakePlayerImmune();
        FramesUntil([this] { return Boss() != nullptr && !Boss()->invincible; }, 600);
        return dynamic_cast<CBossCF3*>(Boss());
    }
    CSpellData& Record(int n) { return *Play().SpellRecord(n); }
    // Straight into the second form's card of `phase`, at full life.
    void SkipTo(CBossCF3& boss, int phase, int lifeRule) {
        boss.phase = phase;
        boss.subState = CBossCF3::kDeclaring;
        boss.lifeRule = lifeRule;
        boss.secondForm = true;
        boss.maxLife = CBossCF3::kSecondFormLife;
        boss.life = boss.maxLife;
        FramesUntil([&] { return Play().spellBar->active == 1 && !boss.invincible; }, 600);
    }
    void EndCardNine(int graze, bool falls);
};

TEST_F(BossCF3Fight, ALethalHitLeavesOneLifePointUntilThePhaseEightFloorStartsTheRevival) {
    CBossCF3* boss = Arrive();
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->phase, CBossCF3::ChipRings);
    ShootBoss(CBossCF3::kLife * 2);
    Frames(1);
    EXPECT_EQ(boss->life, 1);
    EXPECT_FALSE(Play().bossExploding);
    // With one point left every threshold passes: each card is declared and ends at once.
    int lowest = boss->life;
    FramesUntil(
        [&] {
            lowest = std::min(lowest, boss->life);
            return boss->phase == CBossCF3::Revival;
        },
        kLongFight);
    ASSERT_EQ(boss->phase, CBossCF3::Revival);
    EXPECT_EQ(lowest, 1);
    EXPECT_FALSE(Play().bossExploding);
    for (int card = 0; card <= 4; ++card) {
        EXPECT_EQ(Record(card).metTotal, 1) << card;
    }

    // The staged death, then the second form with its longer bar and card 11 met, not won.
    FramesUntil([&] { return boss->phase == CBossCF3::SwayingIce; }, kLongFight);
    ASSERT_EQ(boss->phase, CBossCF3::SwayingIce);
    EXPECT_TRUE(boss->secondForm);
    EXPECT_EQ(boss->maxLife, CBossCF3::kSecondFormLife);
    EXPECT_EQ(boss->life, CBossCF3::kSecondFormLife);
    EXPECT_EQ(boss->lifeRule, CBossCF3::GrazeDecides);
    EXPECT_EQ(Record(11).metTotal, 1);
    EXPECT_EQ(Record(11).capturedTotal, 0);
    EXPECT_FALSE(Play().bossExploding);
}

// The lethal hit on card 9 with `graze` bullets grazed in the game so far.
void BossCF3Fight::EndCardNine(int graze, bool falls) {
    CBossCF3* boss = Arrive();
    ASSERT_NE(boss, nullptr);
    SkipTo(*boss, CBossCF3::IceEmitters, CBossCF3::GrazeDecides);
    ASSERT_EQ(Play().spellBar->record, &Record(9));
    Play().graze = graze;
    const int scoreBefore = Play().score;
    ShootBoss(boss->life);
    Frames(1);
    EXPECT_EQ(Play().bossExploding, falls);
    if (falls) {
        EXPECT_GE(Play().score - scoreBefore, 50000) << "the kill score";
        EXPECT_EQ(Record(9).capturedTotal, 1);
    } else {
        EXPECT_EQ(boss->life, 1);
        EXPECT_EQ(boss->phase, CBossCF3::HiddenRevival);
        EXPECT_FALSE(Play().bossExploding);
    }
}

TEST_F(BossCF3Fight, With1299GrazesCardNineEndsTheFight) {
    EndCardNine(1299, true);
}

TEST_F(BossCF3Fight, With1300GrazesCardNineStartsTheHiddenRevival) {
    EndCardNine(1300, false);
}

TEST_F(BossCF3Fight, CardSixHoldsTheShipDuringItsChipFanAndAThresholdThenGivesItBack) {
    CBossCF3* boss = Arrive();
    ASSERT_NE(boss, nullptr);
    SkipTo(*boss, CBossCF3::TimeStop, CBossCF3::NeverBelowOne);
    ASSERT_EQ(Play().spellBar->record, &Record(6));
    FramesUntil([&] { return Play().playing == 0; }, 600);
    ASSERT_EQ(Play().playing, 0) << "time stopped with the ship";
    EXPECT_EQ(boss->subState, 4);
    // Time runs again when the boss starts wandering.
    FramesUntil([&] { return Play().playing == 1; }, 200);
    EXPECT_EQ(boss->subState, 6);

    FramesUntil([&] { return Play().playing == 0; }, 800);
    ASSERT_EQ(Play().playing, 0);
    ShootBoss(boss->life);
    FramesUntil([&] { return boss->phase != CBossCF3::TimeStop; }, 10);
    EXPECT_EQ(boss->phase, CBossCF3::CloudsAndChains);
    EXPECT_EQ(Play().playing, 1) << "the card's end gives the ship back";
}

TEST_F(BossCF3Fight, CardTenAfterTheHiddenRevivalEndsWithAHitOnTheShipWithoutTheKillScore) {
    CBossCF3* boss = Arrive();
    ASSERT_NE(boss, nullptr);
    SkipTo(*boss, CBossCF3::IceEmitters, CBossCF3::GrazeDecides);
    Play().graze = CBossCF3::kGrazeForLastCard;
    ShootBoss(boss->life);
    FramesUntil([&] { return boss->phase == CBossCF3::LastCard; }, kLongFight);
    ASSERT_EQ(boss->phase, CBossCF3::LastCard);
    EXPECT_TRUE(Play().finalBossFlag);
    EXPECT_EQ(boss->maxLife, CBossCF3::kLastCardLife);
    EXPECT_EQ(boss->lifeRule, CBossCF3::Mortal);
    EXPECT_EQ(Record(11).metTotal, 1);
    EXPECT_EQ(Record(11).capturedTotal, 0) << "card 11 is only the rising";
    FramesUntil([&] { return Play().spellBar->record == &Record(10); }, 600);
    ASSERT_EQ(Play().spellBar->record, &Record(10));
    EXPECT_TRUE(Play().hudMarker) << "no bomb during card 10";

    const int lives = Ship().lives;
    // The kill score comes with the kill count; grazes near her add score of their own.
    const int killsBefore = Play().stageKills;
    Play().player->bombing = false;
    Play().player->blinkStep = 0;
    PlacePlayer(static_cast<float>(boss->CentreX() - 16), static_cast<float>(boss->CentreY()));
    FramesUntil([this] { return Play().bossExploding; }, 200);
    ASSERT_TRUE(Play().bossExploding);
    EXPECT_EQ(Ship().lives, lives) << "the hit cost no life";
    EXPECT_EQ(Play().stageKills, killsBefore) << "no kill and no kill score";
    EXPECT_FALSE(Play().hudMarker) << "the bomb is back";
    EXPECT_EQ(Record(10).capturedTotal, 0);
    FramesUntil([this] { return Play().stageEnd->state == StageEndState::Cleared; }, 400);
    EXPECT_EQ(Play().stageEnd->state, StageEndState::Cleared);
}

}  // namespace
}  // namespace bosstest
