// The collision steps against the real play scene: hits and grazes with the
// whole-pixel rule, kills in the middle of the shot walk, bodies, the boss.
#include "combat/CombatScene.h"
#include "effect/CEffect.h"
#include "effect/CItemBase.h"
#include "enemy/bullets/CEnemyShot.h"

namespace combattest {
namespace {

// The ship's hit box starts 30 px into its cell: top-left (100, 100) puts it at [130, 135].
constexpr float kShipX = 100.0f;
constexpr float kShipY = 100.0f;
// Follows from kShipX: 100 + 30. Change the two together.
constexpr int kHitLeft = 130;

class CollisionTest : public CombatScene {
  protected:
    // A bullet that stands still where it is put (speed 0).
    CJikiShot* AddBullet(float x, float y) {
        // Relies on a new bullet going to the tail of enemyShots. The position is then written
        // straight into the fields, so a test can set fractions such as 126.5. The pointer stays
        // usable only while the bullet is in the list.
        Play().CreateEnemyShot(0, 0, 0, 0.0f, 0);
        CJikiShot* bullet = Play().enemyShots.Tail();
        bullet->x = x;
        bullet->y = y;
        return bullet;
    }
};

TEST_F(CollisionTest, BulletEdgesAreCutToWholePixelsBeforeTheHitTest) {
    Enter();
    struct Case {
        float centreX;
        bool hits;
    };
    // The small bullet's box reaches 3 px right of its centre; the ship's box begins at x 130.
    const Case cases[] = {
        {126.5f, false}, {127.0f, false}, {127.5f, false}, {127.9f, false}, {128.0f, true}};
    // 127.9 + 3 = 130.9 is cut to 130, which only meets the ship's edge and is no hit. 128.0 + 3 =
    // 131 goes past it and hits.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bullet centre x " << c.centreX);
        EmptyLists();
        PlacePlayer(kShipX, kShipY);
        // Each case needs a ship that can be hit: a blink step above 0 shields it, and a pending
        // hit from an earlier case would spoil the check.
        Ship().blinkStep = 0;
        Ship().deathState = CJiki::Alive;
        // The height borrows the horizontal constant. That works because kShipX equals kShipY, so
        // the hit box spans 130 to 135 both ways and 132 lies inside it.
        AddBullet(c.centreX, static_cast<float>(kHitLeft + 2));
        Frames(1);
        EXPECT_EQ(Ship().deathState == CJiki::HitPending, c.hits);
        EXPECT_EQ(Play().enemyShots.Count(), c.hits ? 0 : 1);
    }
}

TEST_F(CollisionTest, ABulletGrazesOnceAndStillKillsWhenItLaterTouches) {
    Enter();
    PlacePlayer(kShipX, kShipY);
    // The bullet's right edge is at 120 + 3 = 123, 7 px short of the hit box: close enough to
    // graze without hitting.
    CJikiShot* bullet = AddBullet(120.0f, 132.0f);
    Frames(3);
    EXPECT_EQ(Play().graze, 1) << "a grazed bullet never counts again";
    EXPECT_EQ(Play().score, 100);
    EXPECT_EQ(bullet->grazed, 1);
    EXPECT_EQ(Ship().deathState, CJiki::Alive);
    // Moved by hand onto the hit box. The graze count must stay at 1, while the grazed mark must
    // not keep the bullet from hitting.
    bullet->x = 132.0f;
    Frames(1);
    EXPECT_EQ(Ship().deathState, CJiki::HitPending);
    EXPECT_EQ(Play().enemyShots.Count(), 0);
    EXPECT_EQ(Play().graze, 1);
}

TEST_F(CollisionTest, APersistentBulletStaysAfterItHitsAndAHitEndsTheWalk) {
    Enter();
    PlacePlayer(kShipX, kShipY);
    AddBullet(132.0f, 132.0f)->persistent = 1;
    // The order matters: the hitting bullet was added first, so the walk reaches it first. Added
    // the other way round, this one would be grazed before the hit ended the walk.
    CJikiShot* behind = AddBullet(120.0f, 132.0f);
    Frames(1);
    EXPECT_EQ(Ship().deathState, CJiki::HitPending);
    EXPECT_EQ(Play().enemyShots.Count(), 2);
    EXPECT_EQ(behind->grazed, 0) << "the walk stops at the hit";
}

TEST_F(CollisionTest, AHitFromTheFirstBulletListStillLetsTheSecondListGraze) {
    Enter();
    PlacePlayer(kShipX, kShipY);
    AddBullet(132.0f, 132.0f);
    // Near enough to graze, too far to hit.
    auto* signalled = new StillShot(&Play(), 120, 132, 0);
    // signalShots is walked separately from enemyShots. A hit ends only the walk of its own list,
    // so this graze counts although the ship is already HitPending.
    Play().signalShots.Append(signalled);
    Frames(1);
    EXPECT_EQ(Ship().deathState, CJiki::HitPending);
    EXPECT_EQ(signalled->grazed, 1);
    EXPECT_EQ(Play().graze, 1);
}

TEST_F(CollisionTest, ABlinkingOrBombingShipIsNeitherHitNorGrazed) {
    Enter();
    for (const bool bombing : {false, true}) {
        SCOPED_TRACE(bombing ? "bombing" : "blinking");
        EmptyLists();
        PlacePlayer(kShipX, kShipY);
        // One shield at a time: the bombing round has no blink and the blinking round no bomb, so
        // each is shown to be enough alone.
        Ship().blinkStep = bombing ? 0 : 20;
        Ship().bombing = bombing;
        AddBullet(132.0f, 132.0f);
        AddBullet(120.0f, 132.0f);
        // The enemy stands at (116, 116), so its body spans 127 to 137 and covers the ship's hit
        // box. Body contact is tested along with the bullets.
        AddEnemy(static_cast<int>(kShipX) + 16, static_cast<int>(kShipY) + 16, 10);
        Frames(1);
        EXPECT_EQ(Ship().deathState, CJiki::Alive);
        EXPECT_EQ(Play().graze, 0);
        EXPECT_EQ(Play().enemyShots.Count(), 2);
    }
}

// Follows next from the head and checks that each prev names the object just visited, null for the
// first. The last object must be the tail and the number of steps must match Count. An empty list
// passes with a null tail and a count of 0.
template <class T>
void ExpectLinksWhole(const ObjectList<T>& list) {
    int forward = 0;
    const T* last = nullptr;
    for (const T* object = list.Head(); object != nullptr; object = object->next) {
        EXPECT_EQ(object->prev, last);
        last = object;
        ++forward;
    }
    EXPECT_EQ(last, list.Tail());
    EXPECT_EQ(forward, list.Count());
}

TEST_F(CollisionTest, AKillDuringTheShotWalkLeavesEveryListWhole) {
    Enter(CShooting::ModeSecond);
    PlacePlayer(kShipX, 300.0f);
    // Two overlapping enemies: every shot hits both, so the first dies under the first shot.
    StillEnemy* first = AddEnemy(200, 100, 1);
    StillEnemy* second = AddEnemy(204, 100, 4);
    // The raw pointer to the first enemy dangles once the enemy is killed. The reference turns
    // false instead, so the test can ask whether it still exists.
    const ObjectRef<CEnemy> firstRef = first->Ref();
    const ObjectRef<CEnemy> secondRef = second->Ref();
    first->dropKind = 2;
    first->dropCount = 4;
    for (int i = 0; i < 3; ++i) {
        AddShot(216, 116, 1);
    }
    // The first shot kills the first enemy and takes the second from 4 to 3; the other two shots
    // take it to 1. That makes four hits and one kill. The kill adds items and bullets to other
    // lists while the shot walk is still running.
    Frames(1);
    EXPECT_FALSE(firstRef);
    ASSERT_TRUE(secondRef);
    EXPECT_EQ(second->life, 1);
    EXPECT_GT(second->flashTimer, 0.0f);
    EXPECT_EQ(Play().enemies.Count(), 1);
    EXPECT_EQ(Play().stageKills, 1);
    EXPECT_EQ(Play().totalKills, 1);
    // Four hits of 10, and the kill of 100 at the second mode's 4x.
    EXPECT_EQ(Play().score, 4 * 10 + 400);
    EXPECT_EQ(Play().items.Count(), 4);
    EXPECT_EQ(Play().enemyShots.Count(), 2) << "the parting shots of the second mode";
    ExpectLinksWhole(Play().enemies);
    ExpectLinksWhole(Play().playerShots);
    ExpectLinksWhole(Play().enemyShots);
    ExpectLinksWhole(Play().items);
    ExpectLinksWhole(Play().effects);
    Frames(1);
    EXPECT_EQ(Play().playerShots.Count(), 0) << "vanished shots leave with the next move";
    ExpectLinksWhole(Play().playerShots);
}

TEST_F(CollisionTest, EveryTouchingEnemyHitsTheShipAgainWithinTheFrame) {
    Enter();
    PlacePlayer(kShipX, kShipY);
    // Body boxes [11, 21] of two enemies overlapping the ship's [130, 135].
    AddEnemy(115, 115, 10);
    // This body spans 129 to 139 and the one before it 126 to 136, so both cover the hit box, and
    // the second contact comes when the ship is already hit.
    AddEnemy(118, 118, 10);
    Frames(1);
    EXPECT_EQ(Ship().deathState, CJiki::HitPending);
    EXPECT_EQ(Play().enemies.Count(), 2) << "bodies are not hurt by touching";
}

class TouchBoss : public StillEnemy {
  public:
    // Placed at (90, 90), the body spans 110 to 134 and overlaps the ship's hit box, which starts
    // at 130.
    TouchBoss(CShooting* scene, int left, int top, int hitPoints)
        : StillEnemy(scene, left, top, hitPoints, 64, {20, 20, 44, 44}) {}
};

TEST_F(CollisionTest, TouchingTheBossHurtsItByOneAndCanDestroyIt) {
    Enter();
    for (const int life : {5, 1}) {
        SCOPED_TRACE(testing::Message() << "boss life " << life);
        // The boss of the round before must go first, because a new pointer is stored over it
        // below.
        Play().DeleteBoss();
        Play().stageKills = 0;
        PlacePlayer(kShipX, kShipY);
        Ship().blinkStep = 0;
        Ship().deathState = CJiki::Alive;
        Play().boss = new TouchBoss(&Play(), 90, 90, life);
        Play().boss->killScore = 1000;
        const int before = Play().score;
        Frames(1);
        EXPECT_EQ(Ship().deathState, CJiki::HitPending);
        // With life 1 the touch brings the boss to 0, which scores the kill. The object still
        // exists after that frame, so its life can be read.
        EXPECT_EQ(Play().boss->life, life - 1);
        EXPECT_EQ(Play().stageKills, life == 1 ? 1 : 0);
        EXPECT_EQ(Play().score - before, life == 1 ? 1000 : 0);
    }
}

}  // namespace
}  // namespace combattest
