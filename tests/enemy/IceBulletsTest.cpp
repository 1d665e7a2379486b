// The ice shards, run by the real play scene's frame.
#include <cmath>
#include <functional>

#include "combat/CombatScene.h"
#include "enemy/bullets/CEnemyIceChgShot.h"
#include "enemy/bullets/CEnemyIceFallShot.h"
#include "enemy/bullets/CEnemyIceSlowDownShot.h"
#include "enemy/bullets/CEnemyIceStopShot.h"
#include "play/Angles.h"
#include "play/CRand.h"
#include "services/ImageTable.h"

namespace combattest {
namespace {

// Checks the ice shards by entering a play scene, creating a shard through one of its Create calls
// and comparing the shot's fields with values worked out frame by frame. The first test looks at
// each kind as built, before a frame has run; the others step one shard through its states. A
// frame lasts 0.02 s, so a change of 1000 a second moves the speed by 20 a frame, and a state
// changes in the first frame that crosses its threshold. Enter() comes before the Create calls
// because Play() is the scene it enters.
class IceBulletsTest : public CombatScene {};

TEST_F(IceBulletsTest, EachOperationBuildsItsShard) {
    WriteBulletImages();
    Enter();
    struct Case {
        const char* name;
        std::function<void(CShooting&)> create;
        int image;
        int width;
        int height;
        // Half the edge of the hit box: 4 means that left is expected at -4 and bottom at 4.
        int boxEdge;
        float currentSpeed;
        float limitSpeed;
        // The change of speed per second. The shot keeps it in its `speed` field, while the speed
        // it moves at is in `currentSpeed`.
        int change;
        int state;
    };
    // Only the first kind starts with image 24 and the larger box, because it turns to ice later;
    // the other four have image 32 and a box edge of 2 from the start. A drift shard takes no
    // limit and no change, so its limit equals its start speed of 140 and its change is 0.
    const Case cases[] = {
        {"shard", [](CShooting& p) { p.CreateIceShardShot(200, 200, 300, 250, 1.0f, 2, 90); }, 24,
         16, 16, 4, 300.0f, 250.0f, 90, CEnemyIceChgShot::Waiting},
        {"slow", [](CShooting& p) { p.CreateIceSlowShot(200, 200, 300, 60, 1.0f, 90); }, 32, 17, 13,
         2, 300.0f, 60.0f, 90, CEnemyIceSlowDownShot::Braking},
        {"stop", [](CShooting& p) { p.CreateIceStopShot(200, 200, 300, 180, 1.0f, 7, 90); }, 32, 17,
         13, 2, 300.0f, 180.0f, 90, CEnemyIceStopShot::Flying},
        {"drift", [](CShooting& p) { p.CreateIceDriftShot(200, 200, 140, 1.0f); }, 32, 17, 13, 2,
         140.0f, 140.0f, 0, CEnemyIceStopShot::Drifting},
        {"fall",
         [](CShooting& p) { p.CreateIceFallShot(200, 200, 300, 250, 1.0f, 2.0f, 90, 0.5f); }, 32,
         17, 13, 2, 300.0f, 250.0f, 90, CEnemyIceFallShot::Braking},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The new shard must be alone in the list, so that a count of 1 shows that one call makes
        // one shot.
        EmptyLists();
        c.create(Play());
        ASSERT_EQ(Play().enemyShots.Count(), 1);
        EXPECT_EQ(Play().signalShots.Count(), 0);
        const auto& shard = LastEnemyShot<CEnemyIceShot>();
        EXPECT_EQ(shard.image, Play().bulletImages->Get(c.image));
        EXPECT_EQ(shard.width, c.width);
        EXPECT_EQ(shard.height, c.height);
        EXPECT_EQ(shard.hitRect.left, -c.boxEdge);
        EXPECT_EQ(shard.hitRect.bottom, c.boxEdge);
        EXPECT_FLOAT_EQ(shard.currentSpeed, c.currentSpeed);
        EXPECT_FLOAT_EQ(shard.limitSpeed, c.limitSpeed);
        EXPECT_EQ(shard.speed, c.change);
        EXPECT_EQ(shard.state, c.state);
        EXPECT_FLOAT_EQ(shard.angle, 1.0f);
    }
}

TEST_F(IceBulletsTest, ABrakingShardTurnsToIceAndFallsUpToItsLimit) {
    WriteBulletImages();
    Enter();
    // Starting in Braking skips the wait of 1.5 s that a Waiting shard goes through first.
    Play().CreateIceShardShot(200, 100, 100, 80, 0.0f, CEnemyIceChgShot::Braking, 1000);
    auto& shard = LastEnemyShot<CEnemyIceChgShot>();
    EXPECT_EQ(shard.blendMode, BlendMode::Add);
    // Four steps of 1000 * 0.02 = 20 bring 100 down to 20, one step short of the turn.
    Frames(4);
    EXPECT_FLOAT_EQ(shard.currentSpeed, 20.0f);
    EXPECT_EQ(shard.state, CEnemyIceChgShot::Braking);
    // Stepped alone: the background's weather draws from the same generator.
    CRand probe = *Play().patternRand;
    // The fifth step takes the speed from 20 to 0 and the shard turns to ice within it. The probe
    // was copied just before, so its next value is the one the shard draws for its heading.
    shard.Move(kFrameDelta);
    EXPECT_EQ(shard.state, CEnemyIceChgShot::Falling);
    EXPECT_EQ(shard.image, shard.iceImage);
    EXPECT_EQ(shard.image, Play().bulletImages->Get(32));
    EXPECT_EQ(shard.blendMode, BlendMode::Alpha);
    EXPECT_EQ(shard.hitRect.left, -2);
    EXPECT_EQ(shard.hitRect.bottom, 2);
    // The remainder is 0 to 4, so the shard falls straight down or up to 4 degrees off.
    EXPECT_NEAR(shard.angle, angles::kDown + static_cast<float>(probe.Next() % 5) * angles::kDegree,
                1e-6f);
    // The fall begins at a fixed 50, and the first 20 is added only in the next frame.
    EXPECT_FLOAT_EQ(shard.currentSpeed, 50.0f);
    Frame();
    EXPECT_FLOAT_EQ(shard.currentSpeed, 70.0f);
    Frames(2);
    EXPECT_EQ(shard.state, CEnemyIceChgShot::Fallen) << "90 is past 80";
    Frames(3);
    EXPECT_FLOAT_EQ(shard.currentSpeed, 90.0f) << "then the speed is fixed";
}

TEST_F(IceBulletsTest, AWaitingShardFliesOneAndAHalfSecondsBeforeItTurnsToIce) {
    Enter();
    // At 20 px/s the shard moves 0.4 px a frame, so 75 frames carry it 30 px.
    Play().CreateIceShardShot(200, 100, 20, 80, 0.0f, CEnemyIceChgShot::Waiting, 1000);
    auto& shard = LastEnemyShot<CEnemyIceChgShot>();
    Frames(75);
    EXPECT_EQ(shard.state, CEnemyIceChgShot::Waiting) << "1.5 s is not past 1.5";
    EXPECT_NEAR(shard.x, 200.0f + 75 * 0.4f, 0.01f) << "at its start speed meanwhile";
    Frame();
    EXPECT_EQ(shard.state, CEnemyIceChgShot::Falling);
    EXPECT_EQ(shard.image, shard.iceImage);
}

TEST_F(IceBulletsTest, ASlowShardBrakesToItsFloorAndKeepsThatSpeed) {
    Enter();
    // 500 a second takes off 10 a frame: 60 after four frames, still above the floor of 55, then
    // 50 after the fifth. The speed is not lifted back to the floor.
    Play().CreateIceSlowShot(200, 100, 100, 55, angles::kDown, 500);
    auto& shard = LastEnemyShot<CEnemyIceSlowDownShot>();
    Frames(4);
    EXPECT_EQ(shard.state, CEnemyIceSlowDownShot::Braking);
    Frame();
    EXPECT_EQ(shard.state, CEnemyIceSlowDownShot::Steady);
    EXPECT_FLOAT_EQ(shard.currentSpeed, 50.0f) << "the last step may pass the floor";
    const float y = shard.y;
    Frames(5);
    EXPECT_FLOAT_EQ(shard.currentSpeed, 50.0f);
    // 50 px/s over five frames of 0.02 s is 5 px, straight down.
    EXPECT_NEAR(shard.y, y + 5.0f, 0.01f);
}

TEST_F(IceBulletsTest, AStopShardFliesBrakesHangsAndResumesToItsLimit) {
    Enter();
    Play().CreateIceStopShot(200, 100, 100, 60, angles::kDown, 0, 1000);
    auto& shard = LastEnemyShot<CEnemyIceStopShot>();
    // 0.15 s of flight ends in the 8th frame.
    Frames(7);
    EXPECT_EQ(shard.state, CEnemyIceStopShot::Flying);
    Frame();
    EXPECT_EQ(shard.state, CEnemyIceStopShot::Braking);
    // Braking takes 20 a frame, so 100 reaches 0 in exactly five frames.
    EXPECT_EQ(FramesUntil([&] { return shard.state == CEnemyIceStopShot::Hanging; }, 20), 5);
    EXPECT_FLOAT_EQ(shard.currentSpeed, 0.0f);
    const float y = shard.y;
    // 2.2 s of hanging ends in the 111th frame.
    Frames(110);
    EXPECT_EQ(shard.state, CEnemyIceStopShot::Hanging);
    EXPECT_FLOAT_EQ(shard.y, y);
    Frame();
    EXPECT_EQ(shard.state, CEnemyIceStopShot::Resuming);
    // From rest the speed grows by 20 a frame: 60 after three frames, and a fourth step would make
    // it 80 without the limit.
    Frames(4);
    EXPECT_EQ(shard.state, CEnemyIceStopShot::Drifting);
    EXPECT_FLOAT_EQ(shard.currentSpeed, 60.0f) << "clamped to the limit";
}

TEST_F(IceBulletsTest, ADriftShardFliesStraightAtItsSpeed) {
    Enter();
    Play().CreateIceDriftShot(100, 200, 150, 0.0f);
    auto& shard = LastEnemyShot<CEnemyIceStopShot>();
    // 150 px/s is 3 px a frame, so 20 frames take x from 100 to 160.
    Frames(20);
    EXPECT_EQ(shard.state, CEnemyIceStopShot::Drifting);
    EXPECT_FLOAT_EQ(shard.currentSpeed, 150.0f);
    EXPECT_NEAR(shard.x, 160.0f, 0.01f);
    EXPECT_FLOAT_EQ(shard.y, 200.0f);
}

TEST_F(IceBulletsTest, AFallShardStopsTakesItsSecondHeadingAndCurvesBeyondTheSides) {
    Enter();
    // The start speed of 40 is used up in two frames of 20. The shard is then to drop its upward
    // heading for the second one, 0, and turn by 1 radian a second.
    Play().CreateIceFallShot(400, 100, 40, 100, angles::kUp, 0.0f, 1000, 1.0f);
    auto& shard = LastEnemyShot<CEnemyIceFallShot>();
    Frame();
    EXPECT_EQ(shard.state, CEnemyIceFallShot::Braking);
    Frame();
    EXPECT_EQ(shard.state, CEnemyIceFallShot::Curving);
    EXPECT_FLOAT_EQ(shard.angle, 0.0f) << "no turn in the frame it takes the new heading";
    EXPECT_FLOAT_EQ(shard.currentSpeed, 50.0f);
    Frame();
    EXPECT_FLOAT_EQ(shard.currentSpeed, 70.0f);
    EXPECT_NEAR(shard.angle, 0.02f, 1e-6f);
    // The speed goes 90, then 110, which is past the limit of 100 and is kept without clamping.
    Frames(2);
    EXPECT_EQ(shard.state, CEnemyIceFallShot::Cruising);
    Frames(3);
    EXPECT_FLOAT_EQ(shard.currentSpeed, 110.0f);
    // Six turning frames of 0.02 radians since the new heading: one, then two, then three.
    EXPECT_NEAR(shard.angle, 0.12f, 1e-5f) << "it keeps turning";
    ASSERT_GT(FramesUntil([&] { return shard.x > 430.0f; }, 50), 0);
    EXPECT_EQ(Play().enemyShots.Count(), 1) << "its box reaches 528 to the right";
}

}  // namespace
}  // namespace combattest
