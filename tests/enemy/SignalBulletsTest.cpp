// The bullets that slide, stand or move on the boss's signal, run by the
// real play scene's frame.
#include <functional>

#include "combat/CombatScene.h"
#include "enemy/bullets/CEnemyInvincibleShot.h"
#include "enemy/bullets/CEnemySlideMiddleShot.h"
#include "enemy/bullets/CEnemySlideShot.h"
#include "enemy/bullets/CEnemyTimeStopShot.h"
#include "play/Angles.h"
#include "services/ImageTable.h"

namespace combattest {
namespace {

// Fires bullets through the scene's Create calls, steps whole frames and turns the signal on and
// off with SignalTimedShots(1) and SignalTimedShots(0). State, fade and blend are read straight
// after the signal call, while movement needs a Frame to show. A frame here lasts 1/50 s, so a
// speed of 100 moves a bullet 2 px. The bullets are fetched as references into the scene's
// signalShots list, so they must stay on the field for as long as a test reads them.
class SignalBulletsTest : public CombatScene {};

TEST_F(SignalBulletsTest, EveryOperationPutsItsBulletWhereTheSignalReaches) {
    WriteBulletImages();
    Enter();
    struct Case {
        const char* name;
        std::function<void(CShooting&)> create;
        int image;
        int frameX;
        int width;
        int height;
        // Half the side of the hit box around the bullet's centre: 2 means that left is -2 and
        // bottom is 2.
        int boxEdge;
        bool active;
    };
    // The last argument of CreateTimeStopChip picks the image: 2 gives image 45 here. The last
    // argument of CreateSlideMiddleShot shows up as frameX instead, 6 in this table.
    const Case cases[] = {
        {"slide", [](CShooting& p) { p.CreateSlideShot(200, 200, 100, 0.0f, 30, 9); }, 32, 0, 17,
         13, 2, true},
        {"slide middle",
         [](CShooting& p) { p.CreateSlideMiddleShot(200, 200, 100, 0.0f, 50, 1.0f, 6); }, 4, 6, 16,
         16, 5, false},
        {"invincible", [](CShooting& p) { p.CreateInvincibleShot(200, 200, 100, 0.0f, 9, 50, 0); },
         32, 0, 17, 13, 2, true},
        {"time stop", [](CShooting& p) { p.CreateTimeStopShot(200, 200, 100, 0.0f, 9, 50, 0); }, 32,
         0, 17, 13, 2, true},
        {"time stop knife",
         [](CShooting& p) { p.CreateTimeStopChip(200, 200, 100, 0.0f, 9, 50, 0, 2); }, 45, 0, 23,
         11, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the count of 1 below would fail from the second case on, and Tail could be
        // a bullet of an earlier case.
        EmptyLists();
        c.create(Play());
        // Stops the test before Tail is dereferenced on an empty list. The next check shows that
        // the bullet went into the signal list and not into the ordinary one.
        ASSERT_EQ(Play().signalShots.Count(), 1);
        EXPECT_EQ(Play().enemyShots.Count(), 0);
        const CJikiShot& bullet = *Play().signalShots.Tail();
        EXPECT_EQ(bullet.image, Play().bulletImages->Get(c.image));
        EXPECT_EQ(bullet.frameX, c.frameX);
        EXPECT_EQ(bullet.width, c.width);
        EXPECT_EQ(bullet.height, c.height);
        EXPECT_EQ(bullet.hitRect.left, -c.boxEdge);
        EXPECT_EQ(bullet.hitRect.bottom, c.boxEdge);
        EXPECT_EQ(bullet.active, c.active);
        EXPECT_EQ(bullet.speed, 100);
    }
    // The knife of the last case is still in the list, so this must be read before EmptyLists. The
    // plain time-stop bullet created next has the same arguments but for the image, and blends
    // with Alpha.
    EXPECT_EQ(LastSignalShot<CEnemyTimeStopShot>().blendMode, BlendMode::Add);
    EmptyLists();
    Play().CreateTimeStopShot(200, 200, 100, 0.0f, 9, 50, 0);
    EXPECT_EQ(LastSignalShot<CEnemyTimeStopShot>().blendMode, BlendMode::Alpha);
}

TEST_F(SignalBulletsTest, ASlideShotSlowsFaintAndHarmlessThenBrightensBackIntoHarm) {
    Enter();
    // Speed 300 first and 50 while the signal lasts, which is 6 px and then 1 px a frame.
    Play().CreateSlideShot(100, 200, 300, 0.0f, 50, 0);
    auto& slide = LastSignalShot<CEnemySlideShot>();
    Frame();
    EXPECT_NEAR(slide.x, 106.0f, 1e-4f);
    // The call itself changes state, fade and harm; no frame is stepped before the checks.
    Play().SignalTimedShots(1);
    EXPECT_EQ(slide.state, CEnemySlideShot::Sliding);
    EXPECT_FLOAT_EQ(slide.fade, 80.0f);
    EXPECT_FALSE(slide.active);
    // Faint, it passes over the ship unharmed.
    CentreShipOn(slide.x + 1.0f, 200.0f);
    Frame();
    EXPECT_NEAR(slide.x, 107.0f, 1e-4f) << "at its second speed";
    EXPECT_EQ(Ship().deathState, CJiki::Alive);
    // Moves the ship off the bullet's row at y 200, so that it is not hit once the bullet can harm
    // again.
    PlacePlayer(300.0f, 380.0f);
    Play().SignalTimedShots(0);
    // 80 up by 8 a frame reaches 255 in the 22nd.
    Frames(21);
    // After 21 frames the fade is 80 + 21 * 8 = 248. The next step would give 256 and is held at
    // 255. The count starts when the signal ends, so the frame stepped during the signal added
    // nothing.
    EXPECT_EQ(slide.state, CEnemySlideShot::Brightening);
    EXPECT_FALSE(slide.active);
    Frame();
    EXPECT_EQ(slide.state, CEnemySlideShot::Bright);
    EXPECT_TRUE(slide.active);
    EXPECT_FLOAT_EQ(slide.fade, 255.0f);
    const float x = slide.x;
    Play().SignalTimedShots(1);
    // A second signal leads to a state of its own, but the bullet again moves at its second speed,
    // 1 px a frame.
    EXPECT_EQ(slide.state, CEnemySlideShot::SlidingAgain);
    Frame();
    EXPECT_NEAR(slide.x, x + 1.0f, 1e-4f);
}

TEST_F(SignalBulletsTest, ASlideMiddleShotTakesItsSecondCourseOnTheSignalAndLosesItAtTheEnd) {
    Enter();
    // The first course is 100 to the right, 2 px a frame. The second is 250 straight down, 5 px a
    // frame.
    Play().CreateSlideMiddleShot(200, 100, 100, 0.0f, 250, angles::kDown, 0);
    auto& slide = LastSignalShot<CEnemySlideMiddleShot>();
    Frame();
    EXPECT_NEAR(slide.x, 202.0f, 1e-4f);
    EXPECT_FLOAT_EQ(slide.y, 100.0f);
    Play().SignalTimedShots(1);
    Frame();
    EXPECT_NEAR(slide.y, 105.0f, 1e-4f) << "down at its second speed";
    // The signal sets the fade to 80 and this frame already adds 10. Unlike the slide shot, this
    // one brightens while the signal lasts.
    EXPECT_FLOAT_EQ(slide.fade, 90.0f);
    EXPECT_FALSE(slide.active);
    // 80 up by 10 a frame reaches 255 in the 18th.
    Frames(16);
    // 17 frames have passed since the signal: 80 + 170 = 250, still short of full.
    EXPECT_FALSE(slide.active);
    Frame();
    EXPECT_TRUE(slide.active);
    EXPECT_EQ(slide.state, CEnemySlideMiddleShot::Bright);
    Play().SignalTimedShots(0);
    // The end of the signal takes the harm away at once and drops the fade back to 80, even from
    // fully bright.
    EXPECT_FALSE(slide.active);
    EXPECT_FLOAT_EQ(slide.fade, 80.0f);
    const float y = slide.y;
    Frame();
    // The first course is level, so an unchanged y shows that the downward course is gone.
    EXPECT_FLOAT_EQ(slide.y, y) << "back on its first course";
}

TEST_F(SignalBulletsTest, AnInvincibleShotCreepsWhileTheSignalLastsAndSpeedsUpAfter) {
    Enter();
    // An acceleration of 1000 adds 20 to the speed each frame, so ten frames reach the top speed
    // of 200.
    Play().CreateInvincibleShot(100, 200, 200, 0.0f, 0, 1000, CEnemyInvincibleShot::Speeding);
    auto& shot = LastSignalShot<CEnemyInvincibleShot>();
    Frames(10);
    // The last step may pass the top speed.
    EXPECT_FLOAT_EQ(shot.currentSpeed, 200.0f);
    Play().SignalTimedShots(1);
    EXPECT_EQ(shot.alpha, 200);
    EXPECT_EQ(shot.blendMode, BlendMode::Alpha);
    float x = shot.x;
    Frame();
    EXPECT_NEAR(shot.x, x + 2.0f, 1e-4f) << "at half its speed";
    Play().SignalTimedShots(0);
    EXPECT_EQ(shot.state, CEnemyInvincibleShot::Speeding);
    EXPECT_EQ(shot.alpha, 255);
    x = shot.x;
    Frame();
    // Back at 200, or 4 px a frame, in the first frame after the signal: the creeping did not cost
    // it the speed it had built up.
    EXPECT_NEAR(shot.x, x + 4.0f, 1e-4f);
    EXPECT_TRUE(shot.active);

    // One held still glows additive when the signal comes.
    Play().CreateInvincibleShot(100, 300, 200, 0.0f, 0, 1000, CEnemyInvincibleShot::Held);
    // The first shot is still on the field, and the signals below reach both. The new reference is
    // to the one just created.
    auto& held = LastSignalShot<CEnemyInvincibleShot>();
    Frames(3);
    EXPECT_FLOAT_EQ(held.x, 100.0f);
    Play().SignalTimedShots(1);
    EXPECT_EQ(held.blendMode, BlendMode::Add);
    EXPECT_EQ(held.state, CEnemyInvincibleShot::Creeping);
    Play().SignalTimedShots(0);
    EXPECT_EQ(held.blendMode, BlendMode::Alpha);
}

TEST_F(SignalBulletsTest, ATimeStopBulletMovesOnlyWhileTheSignalLastsAndKeepsItsSpeed) {
    Enter();
    // An acceleration of 5000 adds 100 to the speed each frame, so the top speed of 300 takes
    // three frames of signal.
    Play().CreateTimeStopChip(100, 200, 300, 0.0f, 0, 5000, CEnemyTimeStopShot::Stopped, 0);
    auto& knife = LastSignalShot<CEnemyTimeStopShot>();
    Frames(5);
    EXPECT_FLOAT_EQ(knife.x, 100.0f);
    EXPECT_FLOAT_EQ(knife.currentSpeed, 0.0f);
    Play().SignalTimedShots(1);
    Frames(3);
    EXPECT_FLOAT_EQ(knife.currentSpeed, 300.0f);
    // The speed rises before the move: frames at 100, 200 and 300 give 2, 4 and 6 px. Moving first
    // would give 0, 2 and 4.
    EXPECT_NEAR(knife.x, 100.0f + 2.0f + 4.0f + 6.0f, 1e-3f);
    Play().SignalTimedShots(0);
    const float x = knife.x;
    Frames(3);
    EXPECT_FLOAT_EQ(knife.x, x);
    Play().SignalTimedShots(1);
    Frame();
    // A full 6 px in the first frame: the stop holds the bullet without clearing its speed, so it
    // does not speed up from zero again.
    EXPECT_NEAR(knife.x, x + 6.0f, 1e-3f) << "resumes at the speed it had";
}

}  // namespace
}  // namespace combattest
