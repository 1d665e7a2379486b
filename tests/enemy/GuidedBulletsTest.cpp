// The bullets that home on the ship, run by the real play scene's frame.
#include <cmath>
#include <functional>
#include <utility>

#include "combat/CombatScene.h"
#include "enemy/bullets/CEnemyGuidedShot.h"
#include "enemy/bullets/CEnemyGuidedShot2.h"
#include "play/Angles.h"
#include "services/ImageTable.h"

namespace combattest {
namespace {

using angles::kPi;

// How far a heading turned in one frame, either way and across the seam at pi.
float Turned(float from, float to) {
    return std::fabs(angles::WrapAroundZero(to - from));
}

class GuidedBulletsTest : public CombatScene {};

TEST_F(GuidedBulletsTest, BothKindsStartAt200HomingOnTheShip) {
    WriteBulletImages();
    Enter();
    Play().CreateGuidedBullet(200, 150, 120, 1.0f, 4);
    Play().CreateGuidedBullet2(200, 150, 120, 1.0f, 4);
    ASSERT_EQ(Play().enemyShots.Count(), 2);
    EXPECT_EQ(LastEnemyShot<CEnemyGuidedShot2>().state, CEnemyGuidedShot2::RunningOut);
    Play().enemyShots.ForEach([this](CJikiShot* shot) {
        auto& bullet = *dynamic_cast<CEnemyGuidedShot*>(shot);
        EXPECT_EQ(bullet.image, Play().bulletImages->Get(3));
        EXPECT_EQ(bullet.frameX, 4);
        EXPECT_EQ(bullet.width, 16);
        EXPECT_EQ(bullet.hitRect.left, -5);
        EXPECT_EQ(bullet.hitRect.bottom, 5);
        EXPECT_EQ(bullet.speed, 120) << "the acceleration";
        EXPECT_FLOAT_EQ(bullet.currentSpeed, 200.0f);
        EXPECT_TRUE(bullet.homing);
        EXPECT_TRUE(bullet.hasTarget);
    });
}

TEST_F(GuidedBulletsTest, ItTurnsTheShorterWayBy002AFrameWhateverTheFrameTime) {
    Enter();
    struct Case {
        const char* name;
        float heading;
        float shipX;
        float shipY;
        float turned;
    };
    // The bullet at (200, 200); the ship far enough not to end the homing.
    const Case cases[] = {
        {"ship below, heading right", 0.0f, 330.0f, 390.0f, 0.02f},
        {"ship above, heading right", 0.0f, 330.0f, 60.0f, -0.02f},
        {"ship behind, below", 0.0f, 75.0f, 390.0f, 0.02f},
        // Heading 3.13 with the ship at about -2.9: up across the seam at pi.
        {"across the seam", 3.13f, 75.0f, 170.0f, 0.02f - angles::kFullTurn},
    };
    for (const double stepMs : {20.0, 50.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(stepMs);
            EmptyLists();
            CentreShipOn(c.shipX, c.shipY);
            Play().CreateGuidedBullet(200, 200, 0, c.heading, 0);
            CEnemyGuidedShot& bullet = LastEnemyShot<CEnemyGuidedShot>();
            Frames(1, stepMs);
            EXPECT_NEAR(bullet.angle - c.heading, c.turned, 1e-5f);
            EXPECT_TRUE(bullet.homing);
        }
    }
}

TEST_F(GuidedBulletsTest, NearTheShipItStopsTurningAndFliesOnStraight) {
    Enter();
    CentreShipOn(300.0f, 300.0f);
    // 141 px away, closing at 4 px a frame: inside 122 px within a few frames.
    Play().CreateGuidedBullet(200, 200, 0, 0.0f, 0);
    CEnemyGuidedShot& bullet = LastEnemyShot<CEnemyGuidedShot>();
    ASSERT_GT(FramesUntil([&] { return !bullet.homing; }, 20), 0);
    const float heading = bullet.angle;
    Frames(5);
    EXPECT_FLOAT_EQ(bullet.angle, heading);
    EXPECT_TRUE(bullet.hasTarget);
}

TEST_F(GuidedBulletsTest, AShipThatCannotBeHitIsGivenUpForGood) {
    Enter();
    CentreShipOn(330.0f, 390.0f);
    struct Case {
        const char* name;
        std::function<void(CJiki&)> set;
        std::function<void(CJiki&)> clear;
    };
    const Case cases[] = {
        {"blinking", [](CJiki& s) { s.blinkStep = 1; }, [](CJiki& s) { s.blinkStep = 0; }},
        {"bombing", [](CJiki& s) { s.bombing = true; }, [](CJiki& s) { s.bombing = false; }},
        {"out of lives", [](CJiki& s) { s.lives = 0; }, [](CJiki& s) { s.lives = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyLists();
        c.set(Ship());
        Play().CreateGuidedBullet(200, 200, 0, 0.0f, 0);
        Play().CreateGuidedBullet2(200, 200, 0, 0.0f, 0);
        // Stepped alone, so that the ship's state is exactly as set for the first look.
        Play().enemyShots.ForEach([](CJikiShot* shot) { shot->Move(kFrameDelta); });
        c.clear(Ship());
        Frames(3);
        Play().enemyShots.ForEach([](CJikiShot* shot) {
            const auto& bullet = *dynamic_cast<CEnemyGuidedShot*>(shot);
            EXPECT_FALSE(bullet.hasTarget);
            EXPECT_FLOAT_EQ(bullet.angle, 0.0f) << "never homes, even once the ship is back";
        });
    }
}

TEST_F(GuidedBulletsTest, AShipThatIsGoneLeavesTheBulletFlyingStraight) {
    Enter();
    CentreShipOn(330.0f, 390.0f);
    Play().CreateGuidedBullet(200, 200, 0, 0.0f, 0);
    CEnemyGuidedShot& bullet = LastEnemyShot<CEnemyGuidedShot>();
    Frame();
    ASSERT_NEAR(bullet.angle, 0.02f, 1e-6f);
    std::unique_ptr<CJiki> ship = std::move(Play().player);
    bullet.Move(kFrameDelta);
    Play().player = std::move(ship);
    EXPECT_FALSE(bullet.hasTarget);
    EXPECT_NEAR(bullet.angle, 0.02f, 1e-6f);
    Frames(2);
    EXPECT_NEAR(bullet.angle, 0.02f, 1e-6f);
}

TEST_F(GuidedBulletsTest, ItSpeedsUpTo300AndNoFurther) {
    Enter();
    Play().CreateGuidedBullet(200, 100, 1000, angles::kDown, 0);
    CEnemyGuidedShot& bullet = LastEnemyShot<CEnemyGuidedShot>();
    Frames(4);
    EXPECT_FLOAT_EQ(bullet.currentSpeed, 280.0f);
    Frames(3);
    // The last step may pass the limit; then it holds.
    EXPECT_FLOAT_EQ(bullet.currentSpeed, 300.0f);
}

TEST_F(GuidedBulletsTest, TheSecondKindRunsOutBrakesSwingsHardAndCruises) {
    Enter();
    // Close below, so the gentle homing ends at once.
    CentreShipOn(200.0f, 380.0f);
    Play().CreateGuidedBullet2(200, 300, 500, angles::kUp, 0);
    auto& bullet = LastEnemyShot<CEnemyGuidedShot2>();
    Frame();
    EXPECT_FALSE(bullet.homing);
    const float heading = bullet.angle;
    EXPECT_NEAR(std::fabs(heading - angles::kUp), 0.02f, 1e-5f) << "one turn before the cut";
    EXPECT_FLOAT_EQ(bullet.currentSpeed, 210.0f);
    // 0.7 s of running out, ended by the 36th frame.
    Frames(34);
    EXPECT_EQ(bullet.state, CEnemyGuidedShot2::RunningOut);
    EXPECT_FLOAT_EQ(bullet.currentSpeed, 250.0f);
    Frame();
    EXPECT_EQ(bullet.state, CEnemyGuidedShot2::Braking);
    // 250 down by 10 a frame.
    EXPECT_EQ(FramesUntil([&] { return bullet.state == CEnemyGuidedShot2::Swinging; }, 40), 25);
    EXPECT_TRUE(bullet.homing) << "a stopped bullet looks for the ship again";
    EXPECT_FLOAT_EQ(bullet.angle, heading);
    // The swing turns 0.12 a frame however near the ship, for 0.3 s.
    float before = bullet.angle;
    for (int frame = 0; frame < 15; ++frame) {
        Frame();
        ASSERT_EQ(bullet.state, CEnemyGuidedShot2::Swinging) << frame;
        EXPECT_NEAR(Turned(before, bullet.angle), 0.12f, 1e-5f) << frame;
        before = bullet.angle;
    }
    Frame();
    EXPECT_EQ(bullet.state, CEnemyGuidedShot2::Cruising);
    EXPECT_NEAR(Turned(before, bullet.angle), 0.12f, 1e-5f) << "the last frame of the swing";
    before = bullet.angle;
    Frame();
    EXPECT_NEAR(Turned(before, bullet.angle), 0.02f, 1e-5f);
}

}  // namespace
}  // namespace combattest
