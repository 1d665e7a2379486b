// The creation operations and the motion laws of the formula bullets, run by
// the real play scene's frame.
#include <cmath>
#include <functional>

#include "combat/CombatScene.h"
#include "enemy/bullets/CEnemyAccelShot.h"
#include "enemy/bullets/CEnemyAccelYShot.h"
#include "enemy/bullets/CEnemyChgMoveShot.h"
#include "enemy/bullets/CEnemyChipAccelShot.h"
#include "enemy/bullets/CEnemySpChgShot.h"
#include "enemy/bullets/CEnemySpiralShot.h"
#include "enemy/bullets/CEnemyStarCurveShot.h"
#include "enemy/bullets/CHitObject.h"
#include "play/Angles.h"
#include "play/CRand.h"

namespace combattest {
namespace {

// Adds nothing to the scene and gives these tests a suite name of their own.
class BulletKindsTest : public CombatScene {};

// Each creation operation is called once on an emptied list, and its newest bullet is compared
// with the row. The rows fix the size of the cell, the hit box relative to the bullet's position,
// and the flags, so a changed default in one kind shows up under its name.
TEST_F(BulletKindsTest, EveryOperationBuildsItsCellBoxAndFlags) {
    Enter();
    struct Case {
        const char* name;
        std::function<void(CShooting&)> create;
        int width;
        int height;
        // Offsets from the bullet's position. Most rows are centred on it, but the hit object's
        // box of 0 to 10 reaches right and down from it.
        HitRect box;
        int alpha;
        int persistent;
        // Bullets made by one call: 30 for the spiral ring and one for the others.
        int count;
    };
    const Case cases[] = {
        {"enemy shot",
         [](CShooting& p) { p.CreateEnemyShot(200, 200, 100, 0.0f, 3); },
         10,
         10,
         {-3, -3, 3, 3},
         250,
         0,
         1},
        {"middle",
         [](CShooting& p) { p.CreateMiddleShot(200, 200, 100, 0.0f, 3); },
         16,
         16,
         {-5, -5, 5, 5},
         250,
         0,
         1},
        {"sin",
         [](CShooting& p) { p.CreateSinShot(200, 200, 100, 0.0f, 1.0f, 3); },
         16,
         16,
         {-5, -5, 5, 5},
         250,
         0,
         1},
        {"accel",
         [](CShooting& p) { p.CreateAccelShot(200, 200, 100, 0.0f, 300, 3); },
         16,
         16,
         {-5, -5, 5, 5},
         250,
         0,
         1},
        {"slow down",
         [](CShooting& p) { p.CreateSlowDownShot(200, 200, 300, 100, 0.0f, 50, 3); },
         16,
         16,
         {-5, -5, 5, 5},
         250,
         0,
         1},
        {"star",
         [](CShooting& p) { p.CreateStarShot(200, 200, 100, 0.0f, 3); },
         20,
         20,
         {-5, -5, 5, 5},
         250,
         0,
         1},
        {"big star",
         [](CShooting& p) { p.CreateBigStarShot(200, 200, 100, 0.0f, 3); },
         64,
         64,
         {-12, -12, 12, 12},
         200,
         0,
         1},
        {"star curve",
         [](CShooting& p) { p.CreateStarCurveShot(200, 200, 100, 0.0f, 2, 1, 3); },
         20,
         20,
         {-5, -5, 5, 5},
         250,
         0,
         1},
        {"brake",
         [](CShooting& p) { p.CreateBrakeShot(200, 200, 100, 0.0f, 0); },
         16,
         16,
         {-4, -4, 4, 4},
         250,
         0,
         1},
        {"chip",
         [](CShooting& p) { p.CreateChipShot(200, 200, 100, 0.0f, 3); },
         17,
         13,
         {-3, -3, 3, 3},
         250,
         0,
         1},
        {"chip B",
         [](CShooting& p) { p.CreateChipShotB(200, 200, 100, 0.0f, 3); },
         17,
         13,
         {-3, -3, 3, 3},
         250,
         0,
         1},
        {"chip accel",
         [](CShooting& p) { p.CreateChipAccelShot(200, 200, 100, 0.0f, 50, 300, 3); },
         17,
         13,
         {-3, -3, 3, 3},
         250,
         0,
         1},
        {"retarget",
         [](CShooting& p) { p.CreateRetargetShot(200, 200, 100, 0.0f, 300, 0.5f, 3); },
         16,
         16,
         {-5, -5, 5, 5},
         250,
         0,
         1},
        {"fall",
         [](CShooting& p) { p.CreateFallShot(200, 200, 3); },
         16,
         16,
         {-5, -5, 5, 5},
         250,
         0,
         1},
        {"blue fall",
         [](CShooting& p) { p.CreateBlueFallShot(200, 200, -80); },
         32,
         32,
         {-4, -4, 4, 4},
         250,
         0,
         1},
        {"splash",
         [](CShooting& p) { p.CreateSplashFragment(200, 200, 100, 0.0f, 300); },
         32,
         32,
         {-4, -4, 4, 4},
         250,
         0,
         1},
        {"spiral ring",
         [](CShooting& p) { p.CreateSpiralRing(200, 200, 10, 30, 0.0f, 1.0f, 1, 3); },
         16,
         16,
         {-5, -5, 5, 5},
         250,
         0,
         30},
        {"spear",
         [](CShooting& p) { p.CreateLaserSpear(200, 200, 0.0f); },
         31,
         127,
         {-4, -4, 4, 4},
         200,
         1,
         1},
        {"hit object",
         [](CShooting& p) { p.CreateHitObject(200, 200); },
         0,
         0,
         {0, 0, 10, 10},
         250,
         0,
         1},
        {"moving hit object",
         [](CShooting& p) { p.CreateMoveHitObject(200, 200, 100, 0.0f); },
         0,
         0,
         {-2, -2, 2, 2},
         250,
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play().enemyShots.Clear();
        c.create(Play());
        ASSERT_EQ(Play().enemyShots.Count(), c.count);
        // For the ring this is the last of the 30, and the other 29 are merely counted.
        const CJikiShot& bullet = *Play().enemyShots.Tail();
        EXPECT_EQ(bullet.width, c.width);
        EXPECT_EQ(bullet.height, c.height);
        EXPECT_EQ(bullet.hitRect.left, c.box.left);
        EXPECT_EQ(bullet.hitRect.top, c.box.top);
        EXPECT_EQ(bullet.hitRect.right, c.box.right);
        EXPECT_EQ(bullet.hitRect.bottom, c.box.bottom);
        EXPECT_EQ(bullet.alpha, c.alpha);
        EXPECT_EQ(bullet.persistent, c.persistent);
        EXPECT_TRUE(bullet.active);
        // The chips made here belong to enemyShots, unlike the reflecting chip, which goes into
        // signalShots.
        EXPECT_EQ(Play().signalShots.Count(), 0);
    }
}

// The same colour 6 is given to both kinds. It selects column 6 for the middle shot, while the
// star stays in column 0.
TEST_F(BulletKindsTest, SheetKindsTakeTheColourAsTheirColumn) {
    Enter();
    Play().CreateMiddleShot(200, 200, 100, 0.0f, 6);
    EXPECT_EQ(Play().enemyShots.Tail()->frameX, 6);
    Play().CreateStarShot(200, 200, 100, 0.0f, 6);
    EXPECT_EQ(Play().enemyShots.Tail()->frameX, 0) << "stars have an image per colour";
}

// In a 20 ms frame an acceleration of 500 changes the speed by 10. The first bullet climbs from 0
// to its limit of 30, the second starts at 100 with a limit of 50 and keeps its speed, and the
// third slows from 100 to 40.
TEST_F(BulletKindsTest, AccelerationStopsAtTheLimitAndALimitBelowTheSpeedNeverAccelerates) {
    Enter();
    Play().CreateAccelShotFrom(200, 100, 0, 500, angles::kDown, 30, 0);
    // Each reference is taken right after its creation, since the helper returns the newest
    // bullet.
    CEnemyAccelShot& rising = LastEnemyShot<CEnemyAccelShot>();
    Play().CreateAccelShotFrom(200, 100, 100, 500, angles::kDown, 50, 0);
    CEnemyAccelShot& capped = LastEnemyShot<CEnemyAccelShot>();
    Play().CreateSlowDownShot(200, 100, 100, 500, angles::kDown, 40, 0);
    CEnemyAccelShot& braking = LastEnemyShot<CEnemyAccelShot>();
    Frames(1);
    EXPECT_FLOAT_EQ(rising.currentSpeed, 10.0f);
    EXPECT_FLOAT_EQ(capped.currentSpeed, 100.0f);
    EXPECT_FLOAT_EQ(braking.currentSpeed, 90.0f);
    // Eleven frames in all. The rising bullet reaches 30 after three and the braking one reaches
    // 40 after six, so the rest show that both hold their limit.
    Frames(10);
    // The last step may pass the limit by one step, then stops.
    EXPECT_FLOAT_EQ(rising.currentSpeed, 30.0f);
    EXPECT_FLOAT_EQ(capped.currentSpeed, 100.0f);
    EXPECT_FLOAT_EQ(braking.currentSpeed, 40.0f);
    // The capped bullet is not pulled down to 50 either: 100 px/s over eleven frames of 0.02 s is
    // 22 px.
    EXPECT_NEAR(capped.y, 100.0f + 11 * 2.0f, 0.01f);
}

// The bullet starts at 100 and loses 20 a frame, twice what 500 gives in 0.02 s: 80, 60, 40, 20,
// then 0. Reaching zero switches the state to Starting, and the speed then climbs to the second
// value, 60.
TEST_F(BulletKindsTest, ABrakeShotStopsAndStartsAgainTheSameWay) {
    Enter();
    Play().CreateBrakeShotFrom(200, 100, 100, 60, angles::kDown, 500, 0);
    CEnemySpChgShot& shot = LastEnemyShot<CEnemySpChgShot>();
    Frames(4);
    EXPECT_EQ(shot.state, CEnemySpChgShot::Braking);
    EXPECT_FLOAT_EQ(shot.currentSpeed, 20.0f);
    Frames(1);
    EXPECT_EQ(shot.state, CEnemySpChgShot::Starting);
    EXPECT_FLOAT_EQ(shot.currentSpeed, 0.0f);
    const float stoppedY = shot.y;
    Frames(10);
    EXPECT_FLOAT_EQ(shot.currentSpeed, 60.0f);
    // A larger y shows that the heading was kept through the stop, as a reversed bullet would have
    // moved up.
    EXPECT_GT(shot.y, stoppedY);
    EXPECT_NEAR(shot.x, 200.0f, 0.01f);
}

// Two different triggers lead to the same turn. The retargeting bullet waits for a time of 0.05 s,
// which two frames (0.04 s) do not reach and the third (0.06 s) passes. The chip waits for its
// braking speed to drop below zero, which also happens in the third frame.
TEST_F(BulletKindsTest, RetargetingAndChipBulletsTurnToTheShipWhenTheirTimeComes) {
    Enter();
    PlacePlayer(300.0f, 300.0f);
    Play().CreateRetargetShot(150, 100, 50, angles::kDown, 400, 0.05f, 0);
    CEnemyChgMoveShot& retarget = LastEnemyShot<CEnemyChgMoveShot>();
    // Braking 20.4 px/s a frame, truncated each time: 60, 39, 18, -2, then 8.
    Play().CreateChipAccelShot(150, 100, 60, angles::kDown, 510, 200, 2);
    CEnemyChipAccelShot& chip = LastEnemyShot<CEnemyChipAccelShot>();
    Frames(2);
    EXPECT_EQ(retarget.state, CEnemyChgMoveShot::FirstLeg);
    EXPECT_EQ(chip.state, CEnemyChipAccelShot::Braking);
    EXPECT_EQ(chip.currentSpeed, 18);
    Frames(1);
    EXPECT_EQ(retarget.state, CEnemyChgMoveShot::Retargeted);
    EXPECT_EQ(retarget.speed, 400);
    EXPECT_EQ(chip.state, CEnemyChipAccelShot::Chasing);
    // Both now head for the ship's centre (333, 333).
    for (const CEnemyBullet* bullet :
         {static_cast<CEnemyBullet*>(&retarget), static_cast<CEnemyBullet*>(&chip)}) {
        // The tolerance of 0.05 radians leaves room for the small step a bullet makes in the frame
        // in which it turns.
        EXPECT_NEAR(bullet->angle, std::atan2(333.0f - bullet->y, 333.0f - bullet->x), 0.05f);
    }
    Frames(1);
    // Chasing adds 10.2 a frame, half the braking rate: -2 plus 10.2 is 8.2, cut to 8.
    EXPECT_EQ(chip.currentSpeed, 8);
}

// The radius grows in whole pixels and the fraction of each frame is dropped, so the growth
// depends on the frame length. A rate from 20 up to 40 px/s gives less than one pixel in 1/60 s,
// and so nothing, but one pixel in each 50 ms frame.
TEST_F(BulletKindsTest, ASlowSpiralKeepsItsRadiusAtSixtyFramesAndGrowsAtTwenty) {
    Enter();
    Play().CreateSpiralRing(200, 200, 50, 30, 0.0f, 1.0f, 1, 0);
    CEnemySpiralShot& spiral = LastEnemyShot<CEnemySpiralShot>();
    Frames(30, 1000.0 / 60.0);
    EXPECT_EQ(spiral.radius, 50);
    Frames(5, 50.0);
    // Five frames at one pixel each: 50 becomes 55.
    EXPECT_EQ(spiral.radius, 55);
    const float distance = std::hypot(spiral.x - 200.0f, spiral.y - 200.0f);
    // The position is derived from the radius around the point of creation, so its distance has to
    // agree with the field.
    EXPECT_NEAR(distance, 55.0f, 0.01f);
}

// Five frames make 0.1 s. The radius grows at the speed of 100 px/s to 10, while a turn of 1
// radian per second in direction -1 takes the angle from 0 to -0.1, stored as a full turn less
// 0.1.
TEST_F(BulletKindsTest, AStarCurveSpiralsOutFromWhereItWasFired) {
    Enter();
    Play().CreateStarCurveShot(200, 200, 100, 0.0f, 1, -1, 0);
    CEnemyStarCurveShot& star = LastEnemyShot<CEnemyStarCurveShot>();
    Frames(5);
    EXPECT_NEAR(star.radius, 10.0f, 0.001f);
    // Turning backwards wraps into [0, 2 pi).
    EXPECT_NEAR(star.angle, angles::kFullTurn - 0.1f, 0.001f);
    EXPECT_NEAR(std::hypot(star.x - 200.0f, star.y - 200.0f), 10.0f, 0.01f);
}

// The order of the random draws is part of the behaviour: an extra, missing or swapped draw shifts
// the values that follow. The checks below must therefore stand in the same order as the draws,
// because each call of Next uses one up.
TEST_F(BulletKindsTest, FallShotsDrawTheirRandomValuesInOrder) {
    Enter();
    // A copy taken before the first creation, so it repeats the same sequence without disturbing
    // the game's own generator.
    CRand probe = *Play().patternRand;
    Play().CreateFallShot(200, 150, 0);
    const CEnemyAccelYShot& fall = LastEnemyShot<CEnemyAccelYShot>();
    EXPECT_EQ(fall.speed, probe.Next() % 150);
    // The starting speed lies between -150 and -121, so the bullet first rises.
    EXPECT_FLOAT_EQ(fall.vy, static_cast<float>(probe.Next() % 30 - 150));
    EXPECT_EQ(fall.gravity, 300);
    Play().CreateBlueFallShot(200, 150, -80);
    const CEnemyAccelYShot& blue = LastEnemyShot<CEnemyAccelYShot>();
    // The same probe carries on, which also proves that the first bullet took exactly two values.
    EXPECT_FLOAT_EQ(blue.x, static_cast<float>(200 + probe.Next() % 20));
    EXPECT_FLOAT_EQ(blue.vy, static_cast<float>(-80 + probe.Next() % 50));
    // Gravity lies between 140 and 189, and the fall limit after it between 300 and 349.
    EXPECT_EQ(blue.gravity, probe.Next() % 50 + 140);
    EXPECT_EQ(blue.maxFall, probe.Next() % 50 + 300);
    EXPECT_EQ(blue.speed, 0);
}

// The bullet starts at y 30 with an upward speed between 400 and 351. After ten frames (0.2 s)
// under a gravity of 1000 it is 50 to 60 px higher, at a negative y, and has to be alive still.
TEST_F(BulletKindsTest, BlueBulletsThrownUpLingerAboveTheTopAndFallNoFasterThanTheirLimit) {
    Enter();
    Play().CreateBlueFallShot(200, 30, -400);
    CEnemyAccelYShot& blue = LastEnemyShot<CEnemyAccelYShot>();
    // Replaces the random gravity, so that the rise and the return fit into one second.
    blue.gravity = 1000;
    Frames(10);
    ASSERT_EQ(Play().enemyShots.Count(), 1) << "above y 11 but within the blue kind's box";
    EXPECT_LT(blue.y, 11.0f);
    Frames(40);
    // Without the limit, one second at 1000 would bring the speed to about 600, while the limit is
    // at most 349.
    EXPECT_FLOAT_EQ(blue.vy, static_cast<float>(blue.maxFall));
}

// The object's box reaches from 126 to 136 on both axes and so covers the ship's centre at (133,
// 133).
TEST_F(BulletKindsTest, AHitObjectLastsAFewFramesAndHurtsTheShipMeanwhile) {
    Enter();
    PlacePlayer(100.0f, 100.0f);
    Play().CreateHitObject(126, 126);
    EXPECT_EQ(LastEnemyShot<CHitObject>().damage, 2);
    Frames(1);
    EXPECT_EQ(Ship().deathState, CJiki::HitPending);
    // Placed away from the ship, so this one shows the lifetime without a hit.
    Play().CreateHitObject(300, 300);
    Frames(2);
    // The first object has had three frames by now, so the one left is the second, at 0.04 s.
    EXPECT_EQ(Play().enemyShots.Count(), 1) << "0.04 s is not above 0.05 s";
    // The third frame brings the second object to 0.06 s, past the limit.
    Frames(1);
    EXPECT_EQ(Play().enemyShots.Count(), 0);
}

}  // namespace
}  // namespace combattest
