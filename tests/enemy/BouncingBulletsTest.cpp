// The bullets that bounce off the walls of the play field, run by the real
// play scene's frame.
#include <cmath>
#include <functional>

#include "combat/CombatScene.h"
#include "enemy/bullets/CEnemyChipReflectShot.h"
#include "enemy/bullets/CEnemyReflectBottomOnlyShot.h"
#include "enemy/bullets/CEnemyReflectShot.h"
#include "enemy/bullets/CEnemyStarReflectShot.h"
#include "play/Angles.h"
#include "services/ImageTable.h"

namespace combattest {
namespace {

using angles::kPi;
// Angles grow clockwise because y points down: a quarter of pi heads right and down by equal
// amounts.
constexpr float kDownRight = 0.25f * kPi;

// Shares one helper that follows a bullet to its end. The helper expects that bullet to be the
// sole member of its list, since it takes an empty list as the sign that the bullet has gone.
class BouncingBulletsTest : public CombatScene {
  protected:
    // Frames until `list` is empty; `seen` is the bullet's position in the last frame it was alive.
    int FramesUntilGone(ObjectList<CJikiShot>& list, const CJikiShot& bullet, float& seenX,
                        float& seenY, int limit) {
        return FramesUntil(
            [&] {
                // The count is tested before the bullet is read: once the list is empty, the
                // reference no longer names a living object.
                if (list.Count() == 0) {
                    return true;
                }
                seenX = bullet.x;
                seenY = bullet.y;
                return false;
            },
            limit);
    }
};

// Each kind is created alone in emptied lists, then compared with its row. The colour argument 5
// becomes the column for the reflecting kinds, while the star keeps column 0 and shows it through
// its image.
TEST_F(BouncingBulletsTest, EachOperationBuildsItsLookInItsList) {
    WriteBulletImages();
    Enter();
    struct Case {
        const char* name;
        std::function<void(CShooting&)> create;
        // Tells which list the kind belongs to: true for signalShots, false for enemyShots.
        bool signalled;
        int image;
        int frameX;
        int width;
        int height;
        HitRect box;
    };
    const Case cases[] = {
        {"reflect",
         [](CShooting& p) { p.CreateReflectShot(200, 200, 100, 0.0f, 2, 5); },
         false,
         3,
         5,
         16,
         16,
         {-5, -5, 5, 5}},
        {"bottom only",
         [](CShooting& p) { p.CreateBottomReflectShot(200, 200, 100, 0.0f, 2, 5); },
         false,
         3,
         5,
         16,
         16,
         {-5, -5, 5, 5}},
        {"star",
         [](CShooting& p) { p.CreateStarReflectShot(200, 200, 100, 0.0f, 5); },
         false,
         19,
         0,
         20,
         20,
         {-5, -5, 5, 5}},
        {"chip",
         [](CShooting& p) { p.CreateChipReflectShot(200, 200, 100, 0.0f, 2, 1); },
         true,
         44,
         0,
         17,
         13,
         {-3, -3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyLists();
        c.create(Play());
        ObjectList<CJikiShot>& list = c.signalled ? Play().signalShots : Play().enemyShots;
        ASSERT_EQ(list.Count(), 1);
        // The other list has to stay empty, so a bullet put into the wrong list, or into both,
        // fails here.
        EXPECT_EQ((c.signalled ? Play().enemyShots : Play().signalShots).Count(), 0);
        const CJikiShot& bullet = *list.Tail();
        EXPECT_EQ(bullet.image, Play().bulletImages->Get(c.image));
        EXPECT_EQ(bullet.frameX, c.frameX);
        EXPECT_EQ(bullet.width, c.width);
        EXPECT_EQ(bullet.height, c.height);
        EXPECT_EQ(bullet.hitRect.left, c.box.left);
        EXPECT_EQ(bullet.hitRect.bottom, c.box.bottom);
        EXPECT_EQ(bullet.speed, 100);
        EXPECT_EQ(bullet.alpha, 250);
    }
}

// Each start lies within one 4.24 px step of its wall, so the first frame already bounces. A floor
// or ceiling negates the angle, and a side wall turns it into pi minus the angle. In the corner,
// 0.25 pi becomes 0.75 pi at the side and then -0.75 pi at the floor, which costs two of the three
// bounces.
TEST_F(BouncingBulletsTest, AWallMirrorsTheHeadingAndACornerInOneFrameUsesTwoBounces) {
    Enter();
    struct Case {
        const char* name;
        int x;
        int y;
        float angle;
        float bounced;
        int bouncesLeft;
    };
    // 300 px/s for 20 ms: 6 px a frame, 4.24 on each axis at 45 degrees.
    const Case cases[] = {
        {"floor", 200, 417, kDownRight, -kDownRight, 2},
        {"right wall", 375, 200, kDownRight, 0.75f * kPi, 2},
        {"ceiling", 200, 64, -kDownRight, kDownRight, 2},
        {"corner", 375, 417, kDownRight, -0.75f * kPi, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyLists();
        Play().CreateReflectShot(c.x, c.y, 300, c.angle, 3, 0);
        CEnemyReflectShot& shot = LastEnemyShot<CEnemyReflectShot>();
        Frame();
        // The angles are compared without wrapping, so 1.25 pi would fail in the corner case
        // although it is the same heading as -0.75 pi.
        EXPECT_NEAR(shot.angle, c.bounced, 1e-5f);
        EXPECT_EQ(shot.bounces, c.bouncesLeft);
        EXPECT_FLOAT_EQ(shot.x, static_cast<float>(c.x)) << "put back where the frame began";
        EXPECT_FLOAT_EQ(shot.y, static_cast<float>(c.y));
        Frames(3);
        // The bounce frame made no headway, so the distance from the start is exactly three steps
        // of 6 px.
        EXPECT_NEAR(std::hypot(shot.x - static_cast<float>(c.x), shot.y - static_cast<float>(c.y)),
                    18.0f, 0.01f)
            << "flies away along the new heading";
    }
}

// The bullet flies right with a single bounce, spends it on the right wall and crosses the field
// to the left. A second bounce there would keep it from reaching x 50.
TEST_F(BouncingBulletsTest, ASpentBulletPassesTheWallAndLeavesThirtyPixelsBeyond) {
    Enter();
    Play().CreateReflectShot(200, 200, 500, 0.0f, 1, 0);
    CEnemyReflectShot& shot = LastEnemyShot<CEnemyReflectShot>();
    ASSERT_GT(FramesUntil([&] { return shot.bounces == 0; }, 100), 0);
    EXPECT_NEAR(shot.angle, kPi, 1e-5f);
    float seenX = 0.0f;
    float seenY = 0.0f;
    ASSERT_GT(FramesUntilGone(Play().enemyShots, shot, seenX, seenY, 100), 0);
    // 10 px a frame: last seen between 40 and 50, past the wall at 70.
    EXPECT_GE(seenX, 40.0f);
    // The last living position lies less than one 10 px step inside the limit at 40, which gives
    // this upper bound.
    EXPECT_LT(seenX, 50.0f);
}

// A star is created without a bounce count and has one. The floor uses it up, but a side wall
// takes the star out even while the bounce is unspent.
TEST_F(BouncingBulletsTest, AStarBouncesOffTheFloorOnceAndASideRemovesIt) {
    Enter();
    Play().CreateStarReflectShot(200, 417, 300, kDownRight, 0);
    CEnemyStarReflectShot& star = LastEnemyShot<CEnemyStarReflectShot>();
    Frame();
    EXPECT_EQ(star.bounces, 0);
    EXPECT_NEAR(star.angle, -kDownRight, 1e-5f);
    EXPECT_NEAR(star.spin, 0.04f, 1e-6f);

    Play().CreateStarReflectShot(375, 200, 300, kDownRight, 0);
    Frame();
    // The first star is still flying up from the floor, so a count of one means that the second
    // has gone.
    EXPECT_EQ(Play().enemyShots.Count(), 1) << "the side wall removes a star with its bounce";
}

// This kind turns right round by adding pi to its angle instead of mirroring it. Created with two
// turns, it uses one at the bottom and one at the top, and then falls out of the field.
TEST_F(BouncingBulletsTest, TheBottomOnlyKindTurnsBackAtTheBottomUntilItsLastTurn) {
    Enter();
    Play().CreateBottomReflectShot(200, 417, 300, angles::kDown, 2, 0);
    CEnemyReflectBottomOnlyShot& shot = LastEnemyShot<CEnemyReflectBottomOnlyShot>();
    Frame();
    EXPECT_EQ(shot.mode, 1);
    // Here the sum is not wrapped. After the second turn the angle has grown by a full turn, so
    // the later check wraps it before comparing.
    EXPECT_NEAR(shot.angle, angles::kDown + kPi, 1e-5f);
    EXPECT_FLOAT_EQ(shot.y, 417.0f);
    // Its last turn is at the top: from there it falls for good.
    ASSERT_GT(FramesUntil([&] { return shot.mode == 0; }, 200), 0);
    // The turn puts the bullet back where its frame began, so it is still inside the top edge.
    EXPECT_GE(shot.y, 61.0f);
    EXPECT_NEAR(angles::WrapIntoTurn(shot.angle), angles::kDown, 1e-4f);
    float seenX = 0.0f;
    float seenY = 0.0f;
    ASSERT_GT(FramesUntilGone(Play().enemyShots, shot, seenX, seenY, 200), 0);
    EXPECT_GT(seenY, 444.0f) << "the spent box ends 30 px below the floor";
    // The limit is at y 450, and a step of 6 px puts the last living position above 444.
    EXPECT_LE(seenY, 450.0f);

    // With more than one turn left the top removes it.
    Play().CreateBottomReflectShot(200, 30, 300, angles::kUp, 3, 0);
    Frames(2);
    // The earlier bullet left before this one was created, so zero speaks for this one alone.
    EXPECT_EQ(Play().enemyShots.Count(), 0);
}

// Signal 0 freezes the chip and signal 1 releases it. While frozen it skips both its move and its
// check against the box, so it survives at x 500. Five free frames would have carried it 30 px.
TEST_F(BouncingBulletsTest, AFrozenChipNeitherMovesNorLeavesUntilTheSignalToGo) {
    Enter();
    // Outside every box of its own, so any CheckOut would remove it.
    Play().CreateChipReflectShot(500, 200, 300, 0.0f, 0, 0);
    CEnemyChipReflectShot& chip = LastSignalShot<CEnemyChipReflectShot>();
    Play().SignalTimedShots(0);
    Frames(5);
    ASSERT_EQ(Play().signalShots.Count(), 1);
    EXPECT_FLOAT_EQ(chip.x, 500.0f);
    Play().SignalTimedShots(1);
    Frame();
    // Just the count is read here, because the chip itself no longer exists.
    EXPECT_EQ(Play().signalShots.Count(), 0);
}

TEST_F(BouncingBulletsTest, AChipBouncesOffTheCeilingButFallsThroughTheFloor) {
    Enter();
    // Steep enough to meet the floor before a side wall.
    const float steep = 0.45f * kPi;
    // At 81 degrees a 6 px step is 5.93 px down and 0.94 px across. The fall of 356 px to the
    // floor therefore drifts about 56 px, to x 256, well short of the right wall.
    Play().CreateChipReflectShot(200, 64, 300, -steep, 3, 0);
    CEnemyChipReflectShot& chip = LastSignalShot<CEnemyChipReflectShot>();
    Frame();
    EXPECT_EQ(chip.bounces, 2);
    EXPECT_NEAR(chip.angle, steep, 1e-5f);
    ASSERT_GT(FramesUntil([&] { return chip.y > 420.0f; }, 200), 0);
    EXPECT_EQ(Play().signalShots.Count(), 1) << "the floor is not a wall for a chip";
    EXPECT_NEAR(chip.angle, steep, 1e-5f);
    // Two bounces are still unspent, so it is the floor that is ignored, not a lack of bounces.
    EXPECT_EQ(chip.bounces, 2);
    float seenX = 0.0f;
    float seenY = 0.0f;
    ASSERT_GT(FramesUntilGone(Play().signalShots, chip, seenX, seenY, 20), 0);
    // From 64 in steps of 5.93 px, the last position within the limit of 450 is about 449.2.
    EXPECT_GT(seenY, 445.0f);
    EXPECT_LE(seenY, 450.0f);
}

}  // namespace
}  // namespace combattest
