// The stage-4 boss and its four escorts: the opening and the call of the
// escorts, damage passed on from them (never the last life point, never
// from a bomb), the choices once the last escort falls and after three solo
// attacks, empty slots, and what is left of the escorts when the boss goes.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "boss/BossScene.h"
#include "boss/stage4/CBoss4.h"
#include "boss/stage4/CBoss4Enemy1.h"
#include "effect/CItemBase.h"
#include "play/StageEndState.h"
#include "services/AudioState.h"

namespace bosstest {
namespace {

class Boss4 : public BossScene {
  protected:
    // Stage 4 down to the boss's call of its escorts; with `dialogue` it talks on arrival.
    CBoss4* Fight(int mode, const std::string& dialogue = "") {
        Enter(mode, "Boss 4\n", dialogue);
        MakePlayerImmune();
        FramesUntil([this] { return Boss() != nullptr && Boss()->phase != CBoss4::Entry; }, 200);
        auto* boss = dynamic_cast<CBoss4*>(Play().boss);
        if (boss != nullptr && Play().talking != 0) {
            TalkThrough();
        }
        return boss;
    }
    // Frames until the four escorts are out and the first attack is chosen.
    bool UntilEscortsFight(CBoss4* boss) {
        FramesUntil([boss] { return boss->phase > CBoss4::CallEscorts; }, 400);
        return boss->escortsLeft == CBoss4::kEscorts && boss->phase > CBoss4::CallEscorts;
    }
    CBoss4Enemy1* Escort(CBoss4* boss, int slot) {
        return dynamic_cast<CBoss4Enemy1*>(boss->Escort(slot));
    }
    // Kills escort `slot` as a shot would: its damage, then the kill sequence.
    void KillEscort(CBoss4* boss, int slot) {
        CEnemy* escort = boss->Escort(slot);
        ASSERT_NE(escort, nullptr);
        escort->Damage(escort->life);
        Play().KillEnemy(escort, CShooting::KilledByShot);
    }
    void KillEveryEscort(CBoss4* boss) {
        for (int k = 0; k < CBoss4::kEscorts; ++k) {
            if (boss->Escort(k) != nullptr) {
                KillEscort(boss, k);
            }
        }
    }
};

TEST_F(Boss4, AfterItsDialogueTheBossTrackPlaysAndTheOpeningLeadsToFourEscorts) {
    CBoss4* boss = Fight(CShooting::ModeFirst, "TextDisp\nHere.\n.\nReadDiscon\nEnd\n");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->phase, CBoss4::OpeningStreams);
    EXPECT_EQ(boss->speed, 75);
    EXPECT_EQ(boss->lifeBarShown, 1);
    EXPECT_FALSE(boss->invincible);
    EXPECT_TRUE(Play().audio->bossMusicStarted);
    FramesUntil([boss] { return boss->subState == 2; }, 200);
    EXPECT_EQ(Play().enemyShots.Count(), 32) << "two streams of 16 shots";
    ASSERT_TRUE(UntilEscortsFight(boss));
    for (int k = 0; k < CBoss4::kEscorts; ++k) {
        CBoss4Enemy1* escort = Escort(boss, k);
        ASSERT_NE(escort, nullptr) << k;
        EXPECT_EQ(escort->slot, k);
        EXPECT_EQ(escort->dropKind, k);
        EXPECT_EQ(escort->life, CBoss4Enemy1::kLife);
        EXPECT_EQ(escort->leader.Get(), boss);
    }
    EXPECT_EQ(Play().enemies.Count(), CBoss4::kEscorts);
}

TEST_F(Boss4, HalfAnEscortsDamageReachesTheBossButNeverItsLastPointNorFromABomb) {
    CBoss4* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilEscortsFight(boss));
    struct Case {
        const char* what;
        int bossLife;
        int hit;
        int expected;
    };
    const Case cases[] = {
        {"half, rounded down", 200000, 1001, 199500},
        {"down to 1 and no further", 300, 1000, 1},
        {"at 1 it stays at 1", 1, 5000, 1},
        {"a fallen boss stays at 0", 0, 1000, 0},
    };
    CBoss4Enemy1* escort = Escort(boss, 0);
    ASSERT_NE(escort, nullptr);
    for (const Case& c : cases) {
        boss->life = c.bossLife;
        escort->life = CBoss4Enemy1::kLife;
        escort->Damage(c.hit);
        EXPECT_EQ(boss->life, c.expected) << c.what;
        EXPECT_EQ(escort->life, CBoss4Enemy1::kLife - c.hit) << c.what;
    }
    // A bomb's blast on the escorts leaves the boss alone.
    boss->life = 200000;
    Play().bombs = 3;
    Play().UseBomb(1);
    ASSERT_TRUE(Play().BombRunning());
    escort->Damage(1000);
    EXPECT_EQ(boss->life, 200000);
    Play().AreaDamage(boss->CentreX(), boss->CentreY(), 10.0f, 500);
    EXPECT_LT(escort->life, CBoss4Enemy1::kLife - 1000) << "the blast did reach the escort";
    EXPECT_EQ(boss->life, 200000 - 500) << "only the blast's own hit on the boss";
}

TEST_F(Boss4, TheLastEscortsFallSetsTheHistorySoTheFirstSoloChoiceIsNoRespawn) {
    CBoss4* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilEscortsFight(boss));
    KillEscort(boss, 2);
    EXPECT_EQ(boss->escortsLeft, 3);
    EXPECT_EQ(boss->Escort(2), nullptr);
    KillEveryEscort(boss);
    EXPECT_EQ(boss->escortsLeft, 0);
    EXPECT_EQ(boss->choiceHistory, (std::array<int, 3>{0, -1, -1}));
    // Whatever the generator gives, the first solo choice is an attack of the boss's own.
    std::set<int> phases;
    for (int draw = 0; draw < 60; ++draw) {
        boss->choiceHistory = {0, -1, -1};
        boss->soloRounds = 0;
        boss->ChooseAttack();
        EXPECT_NE(boss->phase, CBoss4::CallEscorts);
        EXPECT_EQ(boss->soloRounds, 1);
        EXPECT_EQ(boss->choiceHistory[1], 0);
        phases.insert(boss->phase);
    }
    EXPECT_GE(phases.size(), 3u) << "the draws do vary";
}

TEST_F(Boss4, AfterThreeSoloAttacksTheNextChoiceCallsFreshEscorts) {
    CBoss4* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilEscortsFight(boss));
    KillEveryEscort(boss);
    // Play the solo cycle through: three attacks of its own, then the call.
    std::vector<int> chosen;
    // The escort attack under way when they fell is not one of the choices.
    int lastPhase = boss->phase;
    FramesUntil(
        [&] {
            if (boss->phase != lastPhase) {
                lastPhase = boss->phase;
                chosen.push_back(boss->phase);
            }
            return boss->phase == CBoss4::CallEscorts;
        },
        6000);
    ASSERT_FALSE(chosen.empty());
    ASSERT_EQ(chosen.back(), CBoss4::CallEscorts);
    EXPECT_LE(chosen.size(), 4u) << "at most three solo attacks before the call";
    if (chosen.size() == 4u) {
        EXPECT_EQ(boss->soloRounds, 0) << "the forced call starts the count afresh";
    }
    EXPECT_EQ(boss->choiceHistory[0], 0);
    EXPECT_EQ(boss->choiceHistory[1], -1) << "the history starts again with the call";
    FramesUntil([boss] { return boss->phase != CBoss4::CallEscorts; }, 200);
    EXPECT_EQ(boss->escortsLeft, CBoss4::kEscorts);
    EXPECT_FALSE(boss->escortsReversed);

    // Forced: three solo rounds done, the draw is not even asked.
    KillEveryEscort(boss);
    boss->soloRounds = CBoss4::kSoloRounds;
    boss->choiceHistory = {5, 3, 1};
    boss->ChooseAttack();
    EXPECT_EQ(boss->phase, CBoss4::CallEscorts);
    EXPECT_EQ(boss->soloRounds, 0);
    EXPECT_EQ(boss->choiceHistory, (std::array<int, 3>{0, -1, -1}));
}

TEST_F(Boss4, AnEmptySlotIsSkippedByEveryCommandAndTheOthersObey) {
    CBoss4* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilEscortsFight(boss));
    KillEscort(boss, 1);
    KillEscort(boss, 3);
    Frames(1);
    // Star rain on the escorts left: the pair of slots 0 and 2 turns back, both fountain.
    boss->phase = CBoss4::StarRain;
    boss->subState = 0;
    boss->escortsReversed = false;
    FramesUntil([boss] { return boss->subState == 3; }, 400);
    ASSERT_EQ(boss->subState, 3);
    for (int k : {0, 2}) {
        CBoss4Enemy1* escort = Escort(boss, k);
        ASSERT_NE(escort, nullptr);
        EXPECT_EQ(escort->turnSign, -1) << k;
        EXPECT_EQ(escort->escortMode, CBoss4Enemy1::StarFountain) << k;
    }
    // Choice 8 turns every escort there; phases 6 and 13 only once per spawn.
    boss->choiceHistory = {-1, -1, -1};
    int tries = 0;
    while (boss->choiceHistory[0] != 8 && tries++ < 200) {
        boss->choiceHistory = {-1, -1, -1};
        boss->ChooseAttack();
    }
    ASSERT_EQ(boss->choiceHistory[0], 8);
    EXPECT_EQ(boss->phase, CBoss4::SwingAndRing);
    EXPECT_EQ(Escort(boss, 0)->turnSign, 1);
    EXPECT_EQ(Escort(boss, 2)->turnSign, 1);
    boss->phase = CBoss4::EvenPairSpray;
    boss->subState = 0;
    Frames(2);
    EXPECT_EQ(Escort(boss, 0)->turnSign, 1) << "this spawn's pair was already turned once";
    Frames(200);
    EXPECT_EQ(Play().enemies.Count(), 2);
}

TEST_F(Boss4, AnEscortAttackEndsWithinASecondOnceItsLastEscortFalls) {
    CBoss4* boss = Fight(CShooting::ModeSecond);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilEscortsFight(boss));
    for (int attack : {CBoss4::OutwardSprays, CBoss4::OddPairSpray, CBoss4::SwingAndRing}) {
        if (boss->escortsLeft == 0) {
            boss->SpawnEscorts();
        }
        boss->phase = attack;
        boss->subState = 0;
        boss->subTimer = 0.0f;
        FramesUntil([boss] { return boss->subState >= 2 && boss->subState != 9; }, 400);
        ASSERT_GE(boss->subState, 2) << attack;
        Frames(20);
        KillEscort(boss, 0);
        Frames(10);
        EXPECT_EQ(boss->phase, attack) << "one escort down does not end it";
        KillEveryEscort(boss);
        const int frames = FramesUntil([boss, attack] { return boss->phase != attack; }, 200);
        EXPECT_LE(frames, 34) << attack;
        EXPECT_NE(boss->phase, attack);
    }
}

TEST_F(Boss4, TheBossLeavingTakesItsEscortsWithItAndLeavesThemNothingToReportTo) {
    CBoss4* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilEscortsFight(boss));
    Play().items.Clear();
    const int kills = Play().stageKills;
    Play().DeleteBoss();
    Frames(1);
    EXPECT_TRUE(Play().enemies.Empty());
    EXPECT_EQ(Play().stageKills, kills + 4);
    // Slots 1..3 drop power, points and a large power item; slot 0 nothing.
    EXPECT_FALSE(Play().items.Empty());
}

TEST_F(Boss4, EscortsOfABossAlreadyGoneReportNowhere) {
    CBoss4* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilEscortsFight(boss));
    CBoss4Enemy1* escort = Escort(boss, 0);
    ASSERT_NE(escort, nullptr);
    // The boss gone without a word to its escorts, as a careless teardown would do it.
    Play().boss = nullptr;
    delete boss;
    EXPECT_EQ(escort->leader.Get(), nullptr);
    escort->Damage(100);
    EXPECT_EQ(escort->life, CBoss4Enemy1::kLife - 100);
    // Their farewells, from the kill and from the list's clearing, reach no one.
    Play().KillEnemy(escort, CShooting::KilledByShot);
    Frames(2);
    Play().enemies.Clear();
    EXPECT_TRUE(Play().enemies.Empty());
}

TEST_F(Boss4, TheStageEndingWithEscortsOutEmptiesTheirSlotsBeforeTheBossGoes) {
    CBoss4* boss = Fight(CShooting::ModeFirst);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilEscortsFight(boss));
    // The order every teardown keeps: the lists, then the boss.
    Play().enemies.Clear();
    EXPECT_EQ(boss->escortsLeft, 0);
    for (int k = 0; k < CBoss4::kEscorts; ++k) {
        EXPECT_FALSE(boss->escorts[k].Holds()) << k;
    }
    Play().DeleteBoss();
    EXPECT_EQ(Play().boss, nullptr);
}

TEST_F(Boss4, TheDefeatKillsTheEscortsAndTheStageIsCleared) {
    CBoss4* boss = Fight(CShooting::ModeSecond);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(UntilEscortsFight(boss));
    ShootBoss(boss->life);
    FramesUntil([this] { return Play().bossExploding; }, 20);
    ASSERT_TRUE(Play().bossExploding);
    EXPECT_TRUE(Play().enemies.Empty());
    FramesUntil([this] { return Play().stageEnd->state == StageEndState::Cleared; }, 200);
    EXPECT_EQ(Play().stageEnd->state, StageEndState::Cleared);
    EXPECT_EQ(Play().boss, nullptr);
}

}  // namespace
}  // namespace bosstest
