// The splash ball: it flies to the edge of its box, stays there and splashes
// into falling fragments for a few frames.
#include <cmath>

#include "combat/CombatScene.h"
#include "enemy/bullets/CEnemyAccelYShot.h"
#include "enemy/bullets/CEnemySplashBallShot.h"
#include "play/Angles.h"
#include "play/CRand.h"
#include "services/ImageTable.h"

namespace combattest {
namespace {

// Follows one splash ball from creation to removal. The ball sits at the head of enemyShots and
// its fragments are added behind it, so the tests find the ball at the head and count the
// fragments by type. They look the ball up again after each frame, because it leaves the list when
// its last burst is done.
class SplashBallTest : public CombatScene {
  protected:
    // dynamic_cast gives null for a shot of another type, so the ball itself is not counted.
    int Fragments() {
        int fragments = 0;
        Play().enemyShots.ForEach([&fragments](CJikiShot* shot) {
            fragments += dynamic_cast<CEnemyAccelYBlueShot*>(shot) != nullptr ? 1 : 0;
        });
        return fragments;
    }
    // Null once the ball is gone, since the head is then a fragment. This relies on the ball
    // having been created first, into an empty list.
    CEnemySplashBallShot* Ball() {
        return dynamic_cast<CEnemySplashBallShot*>(Play().enemyShots.Head());
    }
};

TEST_F(SplashBallTest, TheBallIsItsOwnLookInTheBulletList) {
    WriteBulletImages();
    Enter();
    Play().CreateSplashBall(200, 200, 100, 0.0f, 300, 2);
    ASSERT_EQ(Play().enemyShots.Count(), 1);
    EXPECT_EQ(Play().signalShots.Count(), 0);
    const CEnemySplashBallShot& ball = *Ball();
    EXPECT_EQ(ball.image, Play().bulletImages->Get(22));
    EXPECT_EQ(ball.width, 45);
    EXPECT_EQ(ball.height, 45);
    // The box reaches 12 px from the centre, well inside the 45 px picture.
    EXPECT_EQ(ball.hitRect.left, -12);
    EXPECT_EQ(ball.hitRect.bottom, 12);
    EXPECT_EQ(ball.persistent, 0);
    EXPECT_EQ(ball.speed, 100);
}

TEST_F(SplashBallTest, TwoBurstsMakeFifteenFragmentsOverThreeFramesWhereTheBallStopped) {
    Enter();
    // 10 px a frame to the right from x 400: past 408 in the first frame.
    Play().CreateSplashBall(400, 150, 500, 0.0f, 300, 2);
    Frame();
    ASSERT_NE(Ball(), nullptr) << "leaving its box starts the splash instead of removing it";
    EXPECT_EQ(Ball()->state, CEnemySplashBallShot::Splashing);
    // The frame that crosses the edge just changes the state; the first five fragments come in the
    // next frame.
    EXPECT_EQ(Fragments(), 0);
    const float x = Ball()->x;
    for (int frame = 1; frame <= 2; ++frame) {
        Frame();
        ASSERT_NE(Ball(), nullptr);
        EXPECT_EQ(Fragments(), 5 * frame);
        EXPECT_FLOAT_EQ(Ball()->x, x) << "the ball stays where it splashes";
    }
    // The third splashing frame adds the last five fragments and removes the ball. A burst count
    // of 2 therefore means three frames of five, 15 in all.
    Frame();
    EXPECT_EQ(Ball(), nullptr);
    EXPECT_EQ(Fragments(), 15);
}

TEST_F(SplashBallTest, EachFragmentDrawsItsSpeedBeforeTheFragmentsOwnDraws) {
    Enter();
    Play().CreateSplashBall(400, 150, 500, 0.0f, 300, 1);
    Frame();
    // A copy of the generator, so drawing from it leaves the scene's own sequence untouched. It
    // must be taken after the ball starts splashing and before the frame that makes the fragments.
    CRand probe = *Play().patternRand;
    // The four draws must stay in this order, one per statement, to match the scene's. A draw of
    // 137 gives a speed of 37 + 250 = 287.
    const int speed = probe.Next() % 100 + 250;
    const float heading = angles::kPi + static_cast<float>(probe.Next() % 20) * angles::kDegree;
    const int gravity = probe.Next() % 50 + 140;
    const int maxFall = 300 + probe.Next() % 50;
    Frame();
    // The ball is still at the head after its first burst, so the shot behind it is the first
    // fragment.
    const auto* fragment = dynamic_cast<CEnemyAccelYBlueShot*>(Play().enemyShots.Head()->next);
    ASSERT_NE(fragment, nullptr);
    EXPECT_EQ(fragment->gravity, gravity);
    EXPECT_EQ(fragment->maxFall, maxFall);
    // Thrown back the way the ball came, at the speed drawn first.
    EXPECT_EQ(fragment->speed, static_cast<int>(std::cos(heading) * static_cast<float>(speed)));
}

}  // namespace
}  // namespace combattest
