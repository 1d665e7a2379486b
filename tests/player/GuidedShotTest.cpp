// Guided option shots chase the enemy nearest to where they were fired and
// keep their last heading once it is gone, however it went.
#include <cmath>

#include "play/Angles.h"
#include "player/PlayerScene.h"
#include "player/shots/CGuidedShot.h"

namespace {

// Fires guided shots at motionless enemies and checks heading and position after single frames.
// The helpers place an enemy by its top-left corner and return the newest shot, so a test can read
// its target and angle directly. A shot picks its target when it is made, steers in each frame
// while that target is valid, and otherwise flies straight on along its last heading.
class GuidedShots : public PlayerScene {
  protected:
    void SetUp() override { Enter(1); }

    StillEnemy* AddEnemy(int x, int y) {
        auto* enemy = new StillEnemy(&Play(), x, y);
        Play().enemies.Append(enemy);
        return enemy;
    }

    CGuidedShot* Fire(int x, int y, float heading) {
        Play().CreateGuidedShot(x, y, 600, heading, 40);
        // Relies on new shots being appended at the end of the list. The cast is unchecked, so
        // nothing else may be added between the two calls.
        return static_cast<CGuidedShot*>(Play().playerShots.Tail());
    }
};
}  // namespace

TEST_F(GuidedShots, ATargetThatLeavesItsListIsForgottenAndTheHeadingKept) {
    StillEnemy* enemy = AddEnemy(300, 100);
    CGuidedShot* shot = Fire(150, 300, angles::kUp);
    ASSERT_EQ(shot->target.Get(), enemy);
    Frame();
    // The aim is at the enemy's centre, (300 + 16, 100 + 16). With y growing downwards this is
    // atan2(-184, 166), about -0.84 rad, and the shot has turned there from straight up within a
    // single frame.
    const float aimed = std::atan2(116.0f - 300.0f, 316.0f - 150.0f);
    EXPECT_NEAR(shot->angle, aimed, 0.02f);

    // The enemy dies elsewhere (another shot, a bomb, a boss clearing the field).
    Play().enemies.Remove(enemy);
    // Position and heading are taken after the removal and before the next frame, which must then
    // move the shot exactly 600 * 0.02 = 12 pixels along the old heading.
    const float x = shot->x;
    const float y = shot->y;
    const float heading = shot->angle;
    Frame();
    EXPECT_EQ(shot->target.Get(), nullptr);
    EXPECT_FLOAT_EQ(shot->angle, heading);
    EXPECT_NEAR(shot->x, x + std::cos(heading) * 600.0f * kFrameDelta, 1e-3f);
    EXPECT_NEAR(shot->y, y + std::sin(heading) * 600.0f * kFrameDelta, 1e-3f);
}

TEST_F(GuidedShots, ATargetThatTurnsInvincibleOrHasNoLifeIsDropped) {
    for (const bool invincible : {true, false}) {
        // Both lists are emptied for each pass; a healthy enemy left from the first could become
        // the target in the second.
        Play().playerShots.Clear();
        Play().enemies.Clear();
        StillEnemy* enemy = AddEnemy(300, 100);
        CGuidedShot* shot = Fire(150, 300, angles::kUp);
        if (invincible) {
            enemy->invincible = true;
        } else {
            enemy->life = 0;
        }
        // The target turns invalid before the first step, so it has to be dropped before any
        // steering; otherwise the angle would already have left straight up.
        Frame();
        EXPECT_EQ(shot->target.Get(), nullptr) << invincible;
        EXPECT_FLOAT_EQ(shot->angle, angles::kUp) << invincible;
        if (invincible) {
            // A target once dropped is not taken up again.
            enemy->invincible = false;
            Frame();
            EXPECT_FLOAT_EQ(shot->angle, angles::kUp);
        }
    }
}

TEST_F(GuidedShots, WithNoEnemyTheShotFliesItsFirstHeading) {
    CGuidedShot* shot = Fire(150, 300, -1.0f);
    EXPECT_EQ(shot->target.Get(), nullptr);
    Frames(3);
    EXPECT_FLOAT_EQ(shot->angle, -1.0f);
}

TEST_F(GuidedShots, ExactlyOnTheTargetsCentreTheHeadingIsKept) {
    // A corner at (134, 284) plus half a cell puts the centre at (150, 300), exactly where the
    // shot is. The direction between equal points is undefined and atan2(0, 0) would give 0, so
    // the 0.5 shows that no new heading was taken.
    AddEnemy(134, 284);
    CGuidedShot* shot = Fire(150, 300, 0.5f);
    // Without speed the shot stays on the centre during the frame.
    shot->speed = 0;
    Frame();
    EXPECT_FLOAT_EQ(shot->angle, 0.5f);
}

TEST_F(GuidedShots, ShotsLeaveThroughTheirOwnBox) {
    struct Case {
        int x;
        int y;
        bool leaves;
    };
    // The first two rows bracket the top edge between y 30 and 35; the others lie just beyond the
    // right, left and bottom edges.
    const Case cases[] = {
        {200, 35, false}, {200, 30, true}, {409, 200, true}, {39, 200, true}, {200, 451, true}};
    for (const Case& c : cases) {
        Play().playerShots.Clear();
        CGuidedShot* shot = Fire(c.x, c.y, angles::kUp);
        shot->speed = 0;
        EXPECT_EQ(shot->CheckOut(), c.leaves) << c.x << "," << c.y;
    }
}
