// Enemy kinds run frame by frame in the real play scene, one or two of each
// family: fire timers and shot limits, volleys layered by the game mode,
// fading, dashing, looping, braking and sweeping.
#include <cmath>
#include <utility>

#include "enemy/bullets/CEnemyBullet.h"
#include "enemy/kinds/CEnemy1.h"
#include "enemy/kinds/CEnemy10.h"
#include "enemy/kinds/CEnemy11.h"
#include "enemy/kinds/CEnemy15.h"
#include "enemy/kinds/CEnemy16.h"
#include "enemy/kinds/CEnemy2.h"
#include "enemy/kinds/CEnemy3.h"
#include "enemy/kinds/CEnemy5.h"
#include "enemy/kinds/CEnemy7.h"
#include "enemy/kinds/CEnemyEX9.h"
#include "play/Angles.h"
#include "spawn/SpawnScene.h"

namespace spawntest {
namespace {

// Frames of 1/32 s: every timer sum is exact.
constexpr double kTick = 31.25;
// The same frame in seconds, for working out timers and turns by hand; kTick is in milliseconds,
// as Frames takes it. 1/32 is a power of two, so adding it up loses nothing.
constexpr float kTickSeconds = 0.03125f;

// What a test needs of a fired bullet.
struct Fired {
    int speed;
    float angle;
    int width;
    // Read from the bullet's frameX.
    int colour;
};

// Spawns enemies of a given kind in the play scene, forces timers or positions where a test needs
// a known start, and steps frames of exactly 1/32 s. Tick copies what each frame fires into a list
// and clears the field; NewBullets hands that list over and empties it. A test can therefore check
// both the frame in which a volley comes and what it consists of. Where an enemy may leave the
// field, an ObjectRef tells whether it is still there before its pointer is used again.
class KindScriptTest : public SpawnScene {
  protected:
    // Frames of 1/32 s. The bullets each frame fires are taken off the field
    // at once (and kept for NewBullets), so none reaches the player.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1, kTick);
            for (CJikiShot* shot : Bullets()) {
                // An unchecked cast: Tick suits only kinds whose shots derive from CEnemyBullet.
                const auto* bullet = static_cast<CEnemyBullet*>(shot);
                fired.push_back({bullet->speed, bullet->angle, bullet->width, bullet->frameX});
            }
            // The values are copied before this, and no shot pointer is kept past it.
            Play().enemyShots.Clear();
        }
    }
    // The bullets fired since the last call.
    std::vector<Fired> NewBullets() { return std::exchange(fired, {}); }
    // Frames until `enemy` can be hit.
    int StepUntilShown(CEnemy* enemy) {
        int frames = 0;
        while (enemy->invincible && frames < 200) {
            Tick(1);
            ++frames;
        }
        return frames;
    }

    // Grows over as many ticks as a test runs, until NewBullets takes it.
    std::vector<Fired> fired;
};

TEST_F(KindScriptTest, AFlyerFiresItsFiveShotsOnItsTimerAndNoMore) {
    Enter();
    auto* flyer = SpawnOne<CEnemy1>(35, 150, 0);
    ASSERT_NE(flyer, nullptr);
    // Starts the fire timer from zero, so the sixteenth frame lands on 0.5 s exactly and the
    // fifteenth, at 0.46875 s, is still short.
    flyer->timerA = 0.0f;
    // Every 0.5 s: 16 frames.
    Tick(15);
    EXPECT_TRUE(NewBullets().empty());
    Tick(1);
    std::vector<Fired> shot = NewBullets();
    ASSERT_EQ(shot.size(), 1u);
    EXPECT_EQ(shot[0].speed, 250);
    EXPECT_EQ(shot[0].colour, 2);
    EXPECT_EQ(shot[0].width, 10);
    EXPECT_FLOAT_EQ(shot[0].angle, Play().AngleToPlayer(static_cast<float>(flyer->CentreX()),
                                                        static_cast<float>(flyer->CentreY())));
    // Four more intervals bring the count to five. The three after that add nothing, which shows
    // the limit.
    Tick(16 * 4);
    EXPECT_EQ(flyer->shotCount, 5);
    Tick(16 * 3);
    EXPECT_EQ(flyer->shotCount, 5);
    // Started cruising: straight down, never slowed.
    EXPECT_EQ(flyer->speed, 100);
    EXPECT_NEAR(flyer->x, 150.0f, 0.01f);
}

TEST_F(KindScriptTest, AFlyerWithoutShotsSlowsAndTurnsTowardThePlayer) {
    Enter();
    PlacePlayer(300.0f, 340.0f);
    auto* flyer = SpawnOne<CEnemy1>(0, 60, 70);
    ASSERT_NE(flyer, nullptr);
    Tick(5);
    EXPECT_EQ(flyer->phase, CEnemy1::Turning);
    EXPECT_EQ(flyer->speed, 70);
    EXPECT_GT(flyer->x, 60.5f) << "it did not turn toward the player on its right";
    // The flyer is not read after this long run, since it may have left the field by then.
    Tick(300);
    // Nothing was taken from the list earlier, so this covers all 305 frames.
    EXPECT_TRUE(NewBullets().empty());
}

TEST_F(KindScriptTest, LayeredVolleysAddALayerAndSpeedPerGameMode) {
    Enter();
    struct Case {
        int mode;
        std::vector<int> speeds;
    };
    // L(30, 200, 80): one bullet at 200 in mode 0; in mode 2, 260, 180 and 100.
    const Case cases[] = {{0, {200}}, {1, {230, 150}}, {2, {260, 180, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        EmptyLists();
        // Drops bullets recorded in the case before, which would otherwise be counted in this
        // volley.
        NewBullets();
        Play().gameMode = c.mode;
        auto* diver = SpawnOne<CEnemy7>(12, 150, 301);
        ASSERT_NE(diver, nullptr);
        const ObjectRef<CEnemy> ref = diver->Ref();
        Tick(1);
        ASSERT_EQ(diver->phase, CEnemy7::Standing);
        // Standing more than 0.3 s: the tenth frame.
        Tick(9);
        EXPECT_TRUE(NewBullets().empty());
        Tick(1);
        const std::vector<Fired> volley = NewBullets();
        ASSERT_EQ(volley.size(), c.speeds.size());
        for (std::size_t i = 0; i < volley.size(); ++i) {
            EXPECT_EQ(volley[i].speed, c.speeds[i]);
            EXPECT_EQ(volley[i].colour, 1);
            // The layers share one heading and differ in speed alone, so they string out into a
            // line.
            EXPECT_FLOAT_EQ(volley[i].angle, volley[0].angle);
        }
        ASSERT_TRUE(ref);
        EXPECT_EQ(diver->speed, 150);
        // pi/6 - pi/2 is -pi/3. kHalfPi points down, so a negative heading like this one leads up
        // and to the right.
        EXPECT_FLOAT_EQ(diver->moveAngle, 0.5235988f - angles::kHalfPi);
    }
}

TEST_F(KindScriptTest, AStanderSweepsEightVolleysRoundThenLeaves) {
    Enter();
    auto* stander = SpawnOne<CEnemy2>(3, 100, 0);
    ASSERT_NE(stander, nullptr);
    // Put in place by hand, with the timer at zero, so that the next frame starts the firing
    // without waiting for the entrance.
    stander->x = 150.0f;
    stander->y = 121.0f;
    stander->timerA = 0.0f;
    Tick(1);
    ASSERT_EQ(stander->phase, CEnemy2::Firing);
    EXPECT_EQ(stander->speed, 100);
    std::vector<float> headings;
    // Ends when the phase changes; the 60 frames are a cap in case it never does.
    for (int frame = 0; frame < 60 && stander->phase == CEnemy2::Firing; ++frame) {
        Tick(1);
        for (const Fired& bullet : NewBullets()) {
            headings.push_back(bullet.angle);
        }
    }
    ASSERT_EQ(headings.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees starting at 135. The last is 10 * pi / 4, or 450 degrees: headings
        // run on past a full turn and are not wrapped.
        EXPECT_NEAR(headings[i], static_cast<float>(i + 3) * angles::kPi / 4, 1e-5f);
    }
    EXPECT_EQ(stander->phase, CEnemy2::Leaving);
    // pi/4 + pi/2 is 135 degrees, so it leaves down and to the left, along the heading of its
    // first volley.
    EXPECT_FLOAT_EQ(stander->moveAngle, 0.7853982f + angles::kHalfPi);
}

TEST_F(KindScriptTest, AFaderCannotBeHitUntilShownThenFiresOnceAndFadesAway) {
    Enter(CShooting::ModeExtra1);
    auto* fader = SpawnOne<CEnemy3>(6, 150, 0);
    ASSERT_NE(fader, nullptr);
    const ObjectRef<CEnemy> ref = fader->Ref();
    fader->y = 150.0f;
    // Placed right on the enemy, so that an unchanged life can come only from its being
    // invincible.
    AddShot(fader->CentreX(), fader->CentreY(), 10);
    Tick(3);
    EXPECT_TRUE(fader->invincible);
    EXPECT_EQ(fader->life, 120) << "a shot hit it while it faded in";
    // A shot left over could hit the enemy as soon as it stops being invincible.
    Play().playerShots.Clear();
    const int framesToShow = StepUntilShown(fader);
    EXPECT_GT(framesToShow, 20);
    EXPECT_EQ(fader->alpha, 255);
    Tick(1);
    // Mode 2: three bullets, all to the right (side -1), at 200, 130 and 60.
    const std::vector<Fired> volley = NewBullets();
    ASSERT_EQ(volley.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(volley[i].speed, 200 - 70 * i);
        EXPECT_FLOAT_EQ(volley[i].angle, 0.0f);
        EXPECT_EQ(volley[i].colour, 3);
    }
    Tick(60);
    // Asked of the reference and not of the pointer, because the enemy should be gone by now.
    EXPECT_FALSE(ref) << "it never left after fading out";
    EXPECT_TRUE(Play().effects.Empty()) << "it left with an explosion";
    EXPECT_TRUE(Play().items.Empty()) << "it left a drop";
    EXPECT_TRUE(NewBullets().empty());
}

TEST_F(KindScriptTest, ABurstDasherDropsFiveBulletsAtEachStop) {
    Enter();
    // A fixed seed makes the random spread of the drops the same in each run.
    SeedPattern(7);
    auto* dasher = SpawnOne<CEnemy5>(36, 150, 0);
    ASSERT_NE(dasher, nullptr);
    dasher->y = 100.0f;
    // 0.3 s standing (10 frames), then a dash of 0.55 s (18 frames).
    Tick(10);
    EXPECT_EQ(dasher->phase, CEnemy5::Dashing);
    Tick(18);
    EXPECT_EQ(dasher->phase, CEnemy5::Stopped);
    // Six ticks of 0.06 s (two frames each); five of them fire.
    Tick(12);
    const std::vector<Fired> drops = NewBullets();
    ASSERT_EQ(drops.size(), 5u);
    for (const Fired& bullet : drops) {
        EXPECT_EQ(bullet.speed, 250);
        EXPECT_EQ(bullet.width, 16);
        // The spread is at most 6 degrees either side of straight down; the small extra allows for
        // rounding.
        EXPECT_LE(std::fabs(bullet.angle - angles::kHalfPi), 6 * angles::kDegree + 1e-5f);
    }
    EXPECT_EQ(dasher->phase, CEnemy5::Dashing);
    // The sixth tick fires nothing: it starts the next dash and clears the count for the next
    // stop.
    EXPECT_EQ(dasher->shotCount, 0);
}

TEST_F(KindScriptTest, AStalkerMakesThreeDashesBeforeItsFirstFastOneThenTwo) {
    Enter();
    auto* stalker = SpawnOne<CEnemy11>(28, 150, 100);
    ASSERT_NE(stalker, nullptr);
    const ObjectRef<CEnemy> ref = stalker->Ref();
    std::vector<int> dashes;
    int last = stalker->phase;
    for (int frame = 0; frame < 600 && dashes.size() < 7; ++frame) {
        // Kept in the field so that it never leaves.
        stalker->x = 150.0f;
        stalker->y = 100.0f;
        Tick(1);
        ASSERT_TRUE(ref);
        // A phase is recorded when it begins, not in each frame it lasts. Two equal dashes in a
        // row still count as two, because a Standing phase lies between them.
        if (stalker->phase != last && stalker->phase != CEnemy11::Standing) {
            dashes.push_back(stalker->phase);
        }
        last = stalker->phase;
    }
    using P = CEnemy11::Phase;
    const std::vector<int> expectedDashes = {P::Dashing, P::Dashing, P::Dashing,    P::FastDashing,
                                             P::Dashing, P::Dashing, P::FastDashing};
    EXPECT_EQ(dashes, expectedDashes);
}

TEST_F(KindScriptTest, ALooperTurnsOneLoopAndThreeEighthsThenFliesOff) {
    Enter();
    auto* looper = SpawnOne<CEnemy10>(24, 60, 40);
    ASSERT_NE(looper, nullptr);
    // Zeroed so that the straight flight is timed from here: 38 frames are 1.1875 s and the 39th
    // makes 1.21875.
    looper->timerB = 0.0f;
    // 1.2 s straight: 39 frames reach it (38.4).
    Tick(38);
    EXPECT_EQ(looper->phase, CEnemy10::Straight);
    Tick(1);
    EXPECT_EQ(looper->phase, CEnemy10::Looping);
    // 7.4612827 rad at 4 rad/s: 60 frames of 0.125 rad.
    Tick(59);
    EXPECT_EQ(looper->phase, CEnemy10::Looping);
    Tick(1);
    EXPECT_EQ(looper->phase, CEnemy10::Away);
    // It starts at pi/4 and keeps the whole 7.5 rad. The overshoot is not trimmed and the angle is
    // not wrapped.
    EXPECT_FLOAT_EQ(looper->moveAngle, 0.7853982f + 60 * 4 * kTickSeconds);
}

TEST_F(KindScriptTest, APairLooperFiresAFourWayFanAroundItsAim) {
    Enter();
    const std::vector<CEnemy*> pair = Spawn(71, 0, 0);
    ASSERT_EQ(pair.size(), 2u);
    auto* looper = static_cast<CEnemy10*>(pair[0]);
    // Holds the second enemy's fire back, so that the bullets counted below come from the first
    // alone.
    pair[1]->timerA = -100.0f;
    // One frame short of 1 s, so the next tick brings the timer to exactly 1 and fires.
    looper->timerA = 1.0f - kTickSeconds;
    Tick(1);
    const std::vector<Fired> fan = NewBullets();
    ASSERT_EQ(fan.size(), 4u);
    const float aim = Play().AngleToPlayer(static_cast<float>(looper->CentreX()),
                                           static_cast<float>(looper->CentreY()));
    for (int i = 0; i < 4; ++i) {
        // The offsets are -1.5, -0.5, 0.5 and 1.5 steps of 9 degrees. With an even number of
        // bullets none flies along the aim itself; the middle two pass 4.5 degrees either side.
        EXPECT_NEAR(fan[i].angle, aim + (static_cast<float>(i - 2) + 0.5f) * 0.15707964f, 1e-5f);
        EXPECT_EQ(fan[i].speed, 280);
        EXPECT_EQ(fan[i].colour, 5);
    }
}

TEST_F(KindScriptTest, ABrakerStopsInTenFramesRestsAndSpeedsOff) {
    Enter();
    const std::vector<CEnemy*> row = Spawn(64, 150, 151);
    ASSERT_EQ(row.size(), 6u);
    auto* braker = static_cast<CEnemy15*>(row.front());
    Tick(1);
    ASSERT_EQ(braker->phase, CEnemy15::Braking);
    // 250 px/s lost at 800 px/s^2: 25 px/s a frame, ten frames.
    Tick(9);
    EXPECT_EQ(braker->phase, CEnemy15::Braking);
    Tick(1);
    EXPECT_EQ(braker->phase, CEnemy15::Resting);
    EXPECT_EQ(braker->curSpeed, 0.0f);
    const float restY = braker->y;
    Tick(3);
    EXPECT_EQ(braker->phase, CEnemy15::Resting);
    EXPECT_EQ(braker->y, restY);
    // The fourth frame after stopping ends the rest. Ten frames of speeding up then regain the 250
    // lost.
    Tick(1);
    EXPECT_EQ(braker->phase, CEnemy15::Accelerating);
    Tick(10);
    EXPECT_EQ(braker->phase, CEnemy15::Cruising);
    EXPECT_EQ(braker->curSpeed, 250.0f);
    // Tick gathers shots from the whole field, so this speaks for all six enemies of the row.
    EXPECT_TRUE(NewBullets().empty());
}

TEST_F(KindScriptTest, ASweepingStarCrossesToTheFarEdgeBeforeDropping) {
    Enter();
    auto* star = SpawnOne<CEnemy16>(67, 30, 100);
    ASSERT_NE(star, nullptr);
    const ObjectRef<CEnemy> ref = star->Ref();
    // 6.8 px a frame whatever the frame time, rightward from left of 45.
    Frames(1, 100.0);
    EXPECT_FLOAT_EQ(star->x, 36.8f);
    int frames = 0;
    // From 36.8, 54 steps of 6.8 reach 404, the first position beyond 403, so the cap of 100 is
    // not met in a normal crossing.
    while (star->direction == CEnemy16::Right && frames < 100) {
        EXPECT_EQ(star->y, 100.0f);
        Tick(1);
        ++frames;
    }
    EXPECT_GT(star->x, 403.0f);
    EXPECT_EQ(star->y, 140.0f);
    // Down 40 px at each edge; gone only once below 420.
    star->x = 50.0f;
    star->y = 380.0f;
    star->direction = CEnemy16::Left;
    // From 50 a step to the left crosses the left edge and drops it 40 px, to 420 exactly, where
    // it still exists.
    Tick(1);
    ASSERT_TRUE(ref);
    EXPECT_EQ(star->y, 420.0f);
    star->x = 50.0f;
    // Reaching the edge turned it round, so it has to be sent left again for a second drop, which
    // takes it below 420.
    star->direction = CEnemy16::Left;
    Tick(1);
    EXPECT_FALSE(ref);
}

TEST_F(KindScriptTest, ScatterShooterFiresSixChipsOnSixConsecutiveFrames) {
    Enter();
    auto* shooter = SpawnOne<CEnemyEX10>(109, 150, 99);
    ASSERT_NE(shooter, nullptr);
    Tick(1);
    // This kind shares the phases of CEnemyEX9, so its phase is compared with that class's names.
    ASSERT_EQ(shooter->phase, CEnemyEX9::Firing);
    for (int frame = 0; frame < 6; ++frame) {
        Tick(1);
        const std::vector<Fired> fresh = NewBullets();
        // Taken afresh each frame, so one bullet means one in this very frame. The first pass also
        // shows that the frame which started the firing shot nothing.
        ASSERT_EQ(fresh.size(), 1u) << "frame " << frame;
        EXPECT_EQ(fresh[0].width, 17);
        EXPECT_GE(fresh[0].speed, 81);
        EXPECT_LE(fresh[0].speed, 179);
    }
    EXPECT_EQ(shooter->phase, CEnemyEX9::Resting);
    Tick(10);
    EXPECT_TRUE(NewBullets().empty());
}

TEST_F(KindScriptTest, AStraightShooterFiresSixEverFasterBullets) {
    Enter();
    auto* shooter = SpawnOne<CEnemyEX9>(108, 150, 99);
    ASSERT_NE(shooter, nullptr);
    Tick(1);
    std::vector<int> speeds;
    // The gaps between shots are not checked here, only what came within 40 frames.
    for (int frame = 0; frame < 40; ++frame) {
        Tick(1);
        for (const Fired& bullet : NewBullets()) {
            speeds.push_back(bullet.speed);
            EXPECT_FLOAT_EQ(bullet.angle, angles::kHalfPi);
        }
    }
    // Each bullet is 60 faster than the one before. Comparing whole lists checks the order too,
    // and that no seventh shot follows.
    EXPECT_EQ(speeds, (std::vector<int>{80, 140, 200, 260, 320, 380}));
}

}  // namespace
}  // namespace spawntest
