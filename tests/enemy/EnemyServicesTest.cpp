// The enemy-list services: kill sequences, drops, area damage and cancel,
// and the nearest-enemy search.
#include <cmath>

#include "combat/CombatScene.h"
#include "effect/CItemBase.h"
#include "enemy/bullets/CEnemyBullet.h"
#include "play/CRand.h"

namespace combattest {
namespace {

// Calls the play scene's services for kills, drops, area effects and target search, mostly without
// running a frame, so their results show at once in the lists and counters. Area damage and area
// cancel do nothing until a bomb runs, which is why tests launch one between two otherwise equal
// calls. Random drops are checked against a copy of the stage generator taken just before the
// call. The lists are compared in order, so the order in which items and bullets are created
// matters too.
class EnemyServicesTest : public CombatScene {
  protected:
    std::vector<int> ItemKinds() {
        std::vector<int> kinds;
        Play().items.ForEach([&kinds](CItemBase* item) { kinds.push_back(item->kind); });
        return kinds;
    }
    // A bomb must be running for area damage and cancel; the ship stays out of the way.
    void LaunchBomb() {
        Play().bombs = 3;
        Play().UseBomb(1);
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(Play().BombRunning());
    }
    // Shoots an enemy down, then bombs a second one.
    void ExpectPartingShots(bool expected) {
        CShooting& play = Play();
        PlacePlayer(100.0f, 300.0f);
        AddEnemy(200, 100, 1);
        // The shot starts on the enemy's centre, (200 + 16, 100 + 16), with damage equal to its
        // life, so one frame is enough for the kill.
        AddShot(216, 116, 1);
        Frames(1);
        ASSERT_EQ(play.enemies.Count(), 0);
        ASSERT_EQ(play.enemyShots.Count(), expected ? 2 : 0);
        if (expected) {
            // From the centre (216, 116) at the ship's centre (133, 333), at 230 and 150 px/s.
            const float aim = std::atan2(333.0f - 116.0f, 133.0f - 216.0f);
            play.enemyShots.ForEach([aim](CJikiShot* shot) {
                EXPECT_FLOAT_EQ(dynamic_cast<CEnemyBullet&>(*shot).angle, aim);
                // Exact positions hold because the bullets have not yet moved in the frame that
                // made them.
                EXPECT_EQ(shot->x, 216.0f);
                EXPECT_EQ(shot->y, 116.0f);
            });
            EXPECT_EQ(play.enemyShots.Head()->speed, 230);
            EXPECT_EQ(play.enemyShots.Tail()->speed, 150);
        }
        // Emptied so that the last count can only come from the bomb kill.
        play.enemyShots.Clear();
        play.bombs = 3;
        play.UseBomb(1);
        ASSERT_TRUE(play.BombRunning());
        // Its centre (136, 316) is about 17 px from the blast at (133, 333), and 5 damage exceeds
        // its single life.
        AddEnemy(120, 300, 1);
        play.AreaDamage(133, 333, 1.0f, 5);
        EXPECT_EQ(play.enemies.Count(), 0);
        EXPECT_EQ(play.enemyShots.Count(), 0) << "a bomb kill has no parting shots";
    }
};

TEST_F(EnemyServicesTest, AShotKillInTheSecondModeFiresTwoAimedBulletsButABombKillNone) {
    Enter(CShooting::ModeSecond);
    ExpectPartingShots(true);
}

TEST_F(EnemyServicesTest, KillsInTheFirstModeFireNothing) {
    Enter(CShooting::ModeFirst);
    ExpectPartingShots(false);
}

TEST_F(EnemyServicesTest, ProcessDeadEnemiesCountsAndDropsButScoresNothing) {
    Enter();
    StillEnemy* dead = AddEnemy(100, 100, 1);
    // Life is set directly, so no shot or bomb is involved and the service alone has to find the
    // dead enemy. The second enemy shows that the living are left alone.
    dead->life = 0;
    dead->dropKind = 3;
    AddEnemy(200, 100, 1);
    Play().ProcessDeadEnemies();
    EXPECT_EQ(Play().enemies.Count(), 1);
    EXPECT_EQ(Play().score, 0);
    EXPECT_EQ(Play().stageKills, 1);
    EXPECT_EQ(Play().totalKills, 1);
    EXPECT_EQ(ItemKinds(), std::vector<int>{CItemBase::KindPowUp2});
    EXPECT_EQ(Play().effects.Count(), 1) << "the explosion";
}

TEST_F(EnemyServicesTest, KillAllEnemiesLeavesOnlyExplosions) {
    Enter();
    for (int i = 0; i < 3; ++i) {
        // A drop kind that would yield an item in an ordinary kill, so an empty item list proves
        // that drops are suppressed.
        AddEnemy(100 + 40 * i, 100, 10)->dropKind = 2;
    }
    Play().KillAllEnemies();
    EXPECT_EQ(Play().enemies.Count(), 0);
    EXPECT_EQ(Play().items.Count(), 0);
    EXPECT_EQ(Play().stageKills, 0);
    EXPECT_EQ(Play().score, 0);
    EXPECT_EQ(Play().effects.Count(), 3);
}

TEST_F(EnemyServicesTest, DropKindsMakeTheirItemsAndDrawTheirRandomNumbers) {
    Enter();
    using K = CItemBase::Kind;
    struct Case {
        int kind;
        int count;
        std::vector<int> kinds;
        int draws;
    };
    // A single item takes no draws, while four of kind 1 take three each, 12 in all. The mixed
    // kinds add one draw for their last item: kind 6 makes 4 x 3 + 1 = 13 and kind 8 makes 8 x 3 +
    // 1 = 25.
    const std::vector<Case> cases = {
        {0, 1, {}, 0},
        {9, 1, {}, 0},
        {1, 1, {K::KindPowUp}, 0},
        {1, 4, {K::KindPowUp, K::KindPowUp, K::KindPowUp, K::KindPowUp}, 12},
        {2, 1, {K::KindScoreUp}, 0},
        {3, 1, {K::KindPowUp2}, 0},
        {4, 1, {K::KindLifeRecover}, 0},
        {5, 1, {K::KindBombGageUp}, 0},
        {6, 1, {5, 5, 5, 5, K::KindPowUp2}, 13},
        {7, 1, {5, 5, 5, 5, 5, 5, 5, K::KindPowUp2}, 22},
        {8, 1, {5, 5, 5, 5, 0, 0, 0, 0, K::KindBombGageUp}, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drop kind " << c.kind << " count " << c.count);
        Play().items.Clear();
        CRand probe = *Play().stageRand;
        Play().DropItems(200, 200, c.kind, c.count);
        EXPECT_EQ(ItemKinds(), c.kinds);
        for (int i = 0; i < c.draws; ++i) {
            probe.Next();
        }
        // After skipping the expected draws, both generators must give the same next number; one
        // draw too many or too few puts them out of step.
        EXPECT_EQ(probe.Next(), Play().StageRandom()) << "draws made";
    }
}

TEST_F(EnemyServicesTest, OneItemSitsOnTheCentreButSeveralScatterAroundIt) {
    Enter();
    Play().DropItems(200, 200, 1, 1);
    EXPECT_EQ(Play().items.Head()->x, 190.0f);
    EXPECT_EQ(Play().items.Head()->y, 190.0f);
    Play().items.Clear();
    CRand probe = *Play().stageRand;
    Play().DropItems(200, 200, 1, 4);
    Play().items.ForEach([&probe](CItemBase* item) {
        // The offset is 0 to 79 px right and 1 to 40 px up: remainders 15 and 10 put the item at
        // (215, 170). The third draw does not affect the position but must be consumed to keep the
        // probe in step for the next item.
        const int dx = probe.Next() % 80;
        const int dy = probe.Next() % 40 - 40;
        probe.Next();
        EXPECT_EQ(item->x, static_cast<float>(200 + dx));
        EXPECT_EQ(item->y, static_cast<float>(200 + dy));
    });
}

TEST_F(EnemyServicesTest, PhaseAndMissDropsDependOnPower) {
    Enter();
    // The phase drop makes eight items in both cases; at full power they are all score items, at
    // power 10 a mixture.
    Ship().power = CJiki::kMaxPower;
    Play().DropPhaseItems(200, 200);
    EXPECT_EQ(ItemKinds(), std::vector<int>(8, CItemBase::KindScoreUp));
    Play().items.Clear();
    Ship().power = 10;
    Play().DropPhaseItems(200, 200);
    EXPECT_EQ(ItemKinds(), (std::vector<int>{0, 0, 0, 0, 5, 5, 5, 1}));
    Play().items.Clear();
    Play().DropOnMiss(190, 340);
    EXPECT_EQ(ItemKinds(), (std::vector<int>{0, 0, 0, 0, 0, 1}));
}

TEST_F(EnemyServicesTest, AreaDamageUsesAStrictRadiusAndNeedsARunningBomb) {
    Enter();
    PlacePlayer(300.0f, 360.0f);
    // Radius factor 0.5 is 70 px; centres 70 and 69 px right of (116, 116), and one shielded.
    StillEnemy* edge = AddEnemy(170, 100, 10);
    StillEnemy* inside = AddEnemy(169, 100, 10);
    // Its centre is 50 px away, well inside the radius, so only the invincible flag spares it.
    StillEnemy* shielded = AddEnemy(150, 100, 10);
    shielded->invincible = true;
    Play().AreaDamage(116, 116, 1.0f, 3);
    EXPECT_EQ(inside->life, 10) << "no bomb, no damage";
    LaunchBomb();
    Play().AreaDamage(116, 116, 0.0f, 3);
    EXPECT_EQ(inside->life, 10) << "radius 0 hits nothing";
    const int before = Play().score;
    Play().AreaDamage(116, 116, 0.5f, 3);
    EXPECT_EQ(edge->life, 10) << "exactly on the edge";
    EXPECT_EQ(inside->life, 7);
    EXPECT_EQ(shielded->life, 10);
    EXPECT_EQ(Play().score - before, 10);
    EXPECT_GT(inside->flashTimer, 0.0f);
    // With 2 life left, 3 damage kills it. Factor 1.0 doubles the radius to 140 px, which now
    // takes in the edge enemy too, so that one and the shielded one remain.
    inside->life = 2;
    Play().AreaDamage(116, 116, 1.0f, 3);
    EXPECT_EQ(Play().enemies.Count(), 2);
    EXPECT_EQ(edge->life, 7);
    EXPECT_EQ(Play().stageKills, 1);
}

TEST_F(EnemyServicesTest, AreaCancelTurnsNearbyBulletsIntoHomingScoreItems) {
    Enter();
    PlacePlayer(300.0f, 360.0f);
    Play().CreateEnemyShot(150, 150, 0, 0.0f, 0);
    Play().CreateEnemyShot(250, 150, 0, 0.0f, 0);
    Play().CreateMiddleShot(160, 140, 0, 0.0f, 0);
    Play().AreaCancel(150, 150, 0.5f);
    EXPECT_EQ(Play().enemyShots.Count(), 3) << "no bomb, no cancel";
    LaunchBomb();
    Play().AreaCancel(150, 150, 0.5f);
    // The bullets at distances 0 and about 14 px are cancelled, whichever kind they are; the one
    // 100 px away stays.
    EXPECT_EQ(Play().enemyShots.Count(), 1);
    EXPECT_EQ(ItemKinds(), (std::vector<int>{CItemBase::KindScoreUpS, CItemBase::KindScoreUpS}));
    EXPECT_EQ(Play().items.Head()->x, 150.0f);
}

TEST_F(EnemyServicesTest, NearestEnemySkipsTheInvincibleKeepsTiesAndWeighsTheBoss) {
    Enter();
    EXPECT_EQ(Play().NearestEnemy(200, 200), nullptr);
    StillEnemy* shielded = AddEnemy(184, 184, 10);
    shielded->invincible = true;
    StillEnemy* first = AddEnemy(134, 184, 10);
    // Its centre (250, 200) is 50 px from the search point, just as the first one's (150, 200) is.
    // From x 960 it is still the closest that can be targeted, at 710 px.
    AddEnemy(234, 184, 10);
    EXPECT_EQ(Play().NearestEnemy(200, 200), first) << "a tie keeps the earlier enemy";
    // Beyond the search distance of 700 px nothing is found.
    EXPECT_EQ(Play().NearestEnemy(200 + 760, 200), nullptr);
    // A 64 px cell at (168, 168) centres the boss on the search point, so its distance of 0 beats
    // 50.
    Play().boss = new StillEnemy(&Play(), 168, 168, 100, 64);
    EXPECT_EQ(Play().NearestEnemy(200, 200), Play().boss);
    Play().boss->bombProof = true;
    EXPECT_EQ(Play().NearestEnemy(200, 200), Play().boss)
        << "bomb-proof matters only while a bomb runs";
    LaunchBomb();
    EXPECT_EQ(Play().NearestEnemy(200, 200), first);
    Play().boss->bombProof = false;
    // The bomb is still running but the boss is no longer bomb-proof, so zero life alone rules it
    // out here.
    Play().boss->life = 0;
    EXPECT_EQ(Play().NearestEnemy(200, 200), first);
}

}  // namespace
}  // namespace combattest
