// The enemy base in a running play scene: life floor, removal box, random
// fire timers, and the weak reference that outlives the enemy.
#include "combat/CombatScene.h"

namespace combattest {
namespace {

class EnemyBaseTest : public CombatScene {};

TEST_F(EnemyBaseTest, DamageBeyondTheRemainingLifeLeavesExactlyZero) {
    Enter();
    StillEnemy* enemy = AddEnemy(100, 100, 5);
    enemy->Damage(3);
    EXPECT_EQ(enemy->life, 2);
    enemy->Damage(50);
    EXPECT_EQ(enemy->life, 0);
}

TEST_F(EnemyBaseTest, AnEnemyLeavesAtTheEdgesOfItsRemovalBox) {
    Enter();
    struct Case {
        int x;
        int y;
        bool gone;
    };
    const Case cases[] = {{100, -39, false}, {100, -40, true}, {-30, 100, false}, {-31, 100, true},
                          {478, 100, false}, {479, 100, true}, {100, 510, false}, {100, 511, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
        Play().enemies.Clear();
        const ObjectRef<CEnemy> ref = AddEnemy(c.x, c.y, 10)->Ref();
        Frames(1);
        EXPECT_EQ(!ref, c.gone);
        EXPECT_EQ(Play().enemies.Count(), c.gone ? 0 : 1);
    }
}

TEST_F(EnemyBaseTest, FireTimersStartAtIndependentFractionsOfASecond) {
    Enter();
    bool differ = false;
    float first = -1.0f;
    for (int i = 0; i < 20; ++i) {
        StillEnemy* enemy = AddEnemy(100, 100, 1);
        for (const float timer : {enemy->timerA, enemy->timerB, enemy->timerC}) {
            EXPECT_GE(timer, 0.0f);
            EXPECT_LE(timer, 0.99f);
        }
        differ = differ || (first >= 0.0f && enemy->timerA != first);
        first = enemy->timerA;
    }
    EXPECT_TRUE(differ) << "twenty enemies of one wave all start in step";
}

TEST_F(EnemyBaseTest, ShotBoxIsTheBodyGrownByTheMarginAndUnsetFieldsStartSane) {
    Enter();
    StillEnemy* enemy = AddEnemy(120, 80, 1);
    EXPECT_EQ(enemy->shotRect.left, 6);
    EXPECT_EQ(enemy->shotRect.top, 6);
    EXPECT_EQ(enemy->shotRect.right, 26);
    EXPECT_EQ(enemy->shotRect.bottom, 26);
    EXPECT_EQ(enemy->CentreX(), 136);
    EXPECT_EQ(enemy->CentreY(), 96);
    EXPECT_EQ(enemy->targetX, 120);
    EXPECT_EQ(enemy->targetY, 80);
    EXPECT_GE(enemy->maxLife, 1);
}

TEST_F(EnemyBaseTest, AReferenceReadsNullOnceTheEnemyIsGoneByAnyRoad) {
    Enter();
    // Killed by a shot (removed during a walk, deleted after it).
    StillEnemy* shotDown = AddEnemy(200, 100, 1);
    ObjectRef<CEnemy> byShot = shotDown->Ref();
    AddShot(216, 116, 5);
    // Cleared by a boss or an event.
    ObjectRef<CEnemy> cleared = AddEnemy(100, 200, 10)->Ref();
    Frames(1);
    EXPECT_FALSE(byShot);
    EXPECT_TRUE(cleared);
    Play().KillAllEnemies();
    EXPECT_FALSE(cleared);
    // A copy made before the end reads null as well, and an empty one is harmless.
    const ObjectRef<CEnemy> copy = byShot;
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(ObjectRef<CEnemy>().Get(), nullptr);
}

TEST_F(EnemyBaseTest, AReferenceFollowsABossIntoTheSlotAndReadsNullOnceItLeavesIt) {
    Enter();
    // Taken before the boss is placed: in no list, but in play.
    auto* first = new StillEnemy(&Play(), 150, 100, 10, 64);
    const ObjectRef<CEnemy> firstRef = first->Ref();
    Play().PlaceBoss(first);
    Frames(1);
    EXPECT_EQ(firstRef.Get(), first);
    // A new boss replaces it.
    auto* second = new StillEnemy(&Play(), 150, 100, 10, 64);
    Play().PlaceBoss(second);
    const ObjectRef<CEnemy> secondRef = second->Ref();
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(secondRef.Get(), second);
    Play().DeleteBoss();
    EXPECT_FALSE(secondRef);
}

TEST_F(EnemyBaseTest, AReferenceReadsNullWhileItsEnemyAwaitsDeletionInAWalk) {
    Enter();
    StillEnemy* enemy = AddEnemy(100, 100, 1);
    const ObjectRef<CEnemy> ref = enemy->Ref();
    bool nullInsideWalk = false;
    Play().enemies.ForEach([&](CEnemy* each) {
        Play().enemies.Remove(each);
        nullInsideWalk = !ref;
    });
    EXPECT_TRUE(nullInsideWalk);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace combattest
