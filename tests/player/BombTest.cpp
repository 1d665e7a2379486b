// Bombs through the real player step: launch, damage, bullets turned into
// points, the end with the background brightening, and the refusals.
#include "effect/CItemBase.h"
#include "platform/KeyCodes.h"
#include "play/background/BackgroundState.h"
#include "player/PlayerScene.h"
#include "player/PlayerState.h"

namespace {
// Presses the bomb key in a running play scene and follows the bomb to its end, checking stock,
// immunity, pose, background and score on the way. The fixture enters the game with ship 0 and
// three bombs, and a bounded helper advances frames until a condition holds. The bomb object goes
// first, while the ship's bombing flag lasts until the background is bright again, so the tests
// wait for the two separately. Refused launches, a held key, slow movement and a new stage are
// checked as well.
constexpr int kMaxBombFrames = 300;

class Bombs : public PlayerScene {
  protected:
    void SetUp() override {
        Enter(0);
        Play().bombs = 3;
    }
    // Runs frames until `done` holds; false if it never did.
    template <class Done>
    bool RunUntil(Done done) {
        // The condition is tested before each frame, so one that already holds costs no frame and
        // the state is left as it was. The bound makes a condition that never comes true fail the
        // test instead of hanging it.
        for (int frame = 0; frame < kMaxBombFrames; ++frame) {
            if (done()) {
                return true;
            }
            Frame();
        }
        // One last look, because the final frame of the loop ran after its own check.
        return done();
    }
};
}  // namespace

TEST_F(Bombs, ABombCancelsBulletsAndEndsWhenTheBackgroundIsBrightAgain) {
    const int cx = Ship().CentreX();
    const int cy = Ship().CentreY();
    for (int i = 0; i < 8; ++i) {
        // Eight bullets stand 30 pixels apart, from 120 left of the ship's centre to 90 right of
        // it and 100 above, clear of the ship.
        Play().CreateEnemyShot(cx - 120 + 30 * i, cy - 100, 0, 0.0f, 0);
    }
    ASSERT_EQ(Play().enemyShots.Count(), 8);
    Frame({key::X});
    ASSERT_NE(Play().bomb, nullptr);
    EXPECT_EQ(Play().bombs, 2);
    EXPECT_EQ(Play().playerState->bombsUsed, 1);
    EXPECT_TRUE(Ship().bombing);
    EXPECT_TRUE(Ship().Invulnerable());
    EXPECT_EQ(Ship().poseRow, CJiki::PoseBombing);
    EXPECT_EQ(Play().background->dimState, BackgroundState::Darkening);

    // The bullets must be waited for first. The item list is still empty before the first bullet
    // turns, so waiting on it alone would succeed at once and the score would be read too early.
    ASSERT_TRUE(RunUntil([this] { return Play().enemyShots.Empty(); }));
    // Each bullet became a small point item that flies to the ship.
    ASSERT_TRUE(RunUntil([this] { return Play().items.Empty(); }));
    EXPECT_EQ(Play().score, 8 * 100);

    ASSERT_TRUE(RunUntil([this] { return Play().bomb == nullptr; }));
    EXPECT_EQ(Play().background->dimState, BackgroundState::Brightening);
    // The movement override ends with the bomb itself, earlier than the immunity.
    EXPECT_EQ(Ship().speedDivisorOverride, 0);
    // Still immune until the background is back to full brightness.
    EXPECT_TRUE(Ship().bombing);

    ASSERT_TRUE(
        RunUntil([this] { return Play().background->dimState == BackgroundState::Normal; }));
    EXPECT_FALSE(Ship().bombing);
    EXPECT_EQ(Ship().poseRow, CJiki::PoseIdle);
    EXPECT_FALSE(Ship().Invulnerable());
}

TEST_F(Bombs, ABombHurtsEnemiesInRangeButNotInvincibleOnes) {
    // Both enemies stand on the same spot, so only the invincible flag can explain a difference.
    // With a 32-pixel cell, a left edge at centre - 16 puts them straight above the ship.
    StillEnemy* plain = new StillEnemy(&Play(), Ship().CentreX() - 16, Ship().CentreY() - 80);
    StillEnemy* shielded = new StillEnemy(&Play(), Ship().CentreX() - 16, Ship().CentreY() - 80);
    shielded->invincible = true;
    Play().enemies.Append(plain);
    Play().enemies.Append(shielded);
    Frame({key::X});
    // Damage is read only after the whole bomb has run. The limit is 100000 - 3200 + 80 = 96880,
    // which tolerates one tick of 80 fewer than forty.
    ASSERT_TRUE(RunUntil([this] { return Play().bomb == nullptr; }));
    // Forty ticks of 80, and the three follow-up bursts' own.
    EXPECT_LE(plain->life, StillEnemy::kLife - 40 * 80 + 80);
    EXPECT_EQ(shielded->life, StillEnemy::kLife);
}

TEST_F(Bombs, WithNoStockOrWithTheMarkerNothingIsLaunched) {
    for (const bool marker : {false, true}) {
        Play().bombs = marker ? 3 : 0;
        Play().hudMarker = marker;
        Frame({key::X});
        // A second frame with the key up would still show a launch that came one step late.
        Frame();
        EXPECT_EQ(Play().bomb, nullptr) << marker;
        EXPECT_EQ(Play().bombs, marker ? 3 : 0);
        EXPECT_EQ(Play().playerState->bombsUsed, 0);
        EXPECT_FALSE(Ship().bombing);
        EXPECT_EQ(Play().background->dimState, BackgroundState::Normal);
    }
}

TEST_F(Bombs, HoldingTheKeyLaunchesTheNextBombOnlyOnceTheFirstIsGone) {
    Frame({key::X});
    ASSERT_NE(Play().bomb, nullptr);
    int frames = 0;
    // Two seconds and 0.75 s make about 137 frames of 20 ms, well under the cap that stops the
    // loop if the bomb never ends. The count of bombs used is checked in every frame, including
    // the one in which the bomb disappears.
    while (Play().bomb != nullptr && frames < kMaxBombFrames) {
        Frame({key::X});
        ++frames;
        EXPECT_EQ(Play().playerState->bombsUsed, 1);
    }
    // About two seconds of attack and 0.75 s of fading.
    EXPECT_GT(frames, 120);
    // The next launch needs a frame of its own after the first bomb is gone. Two launches out of
    // three leave one in stock.
    Frame({key::X});
    EXPECT_NE(Play().bomb, nullptr);
    EXPECT_EQ(Play().playerState->bombsUsed, 2);
    EXPECT_EQ(Play().bombs, 1);
}

TEST_F(Bombs, ABombStartedSlowKeepsTheShipSlowUntilItEnds) {
    Frame({key::X, key::LeftShift});
    const float x = Ship().x;
    // Shift is no longer held, so the halved step of 2.6 pixels instead of 5.2 can only come from
    // the bomb.
    Frame({key::Right});
    EXPECT_NEAR(Ship().x, x + 260.0f * kFrameDelta / 2.0f, 1e-3f);
    ASSERT_TRUE(RunUntil([this] { return Play().bomb == nullptr; }));
    const float later = Ship().x;
    Frame({key::Right});
    EXPECT_NEAR(Ship().x, later + 260.0f * kFrameDelta, 1e-3f);
}

TEST_F(Bombs, ANewStageEndsTheBombAndItsImmunity) {
    Frame({key::X});
    ASSERT_NE(Play().bomb, nullptr);
    // No frame runs between this call and the checks, so the stage start itself has to remove the
    // bomb and reset the ship.
    Play().StartStage();
    EXPECT_EQ(Play().bomb, nullptr);
    EXPECT_FALSE(Ship().bombing);
    EXPECT_EQ(Ship().speedDivisorOverride, 0);

    // Also when only the brightening was still running.
    Frame({key::X});
    ASSERT_TRUE(RunUntil([this] { return Play().bomb == nullptr; }));
    // Confirms the state this half needs: no bomb object, but immunity still on.
    ASSERT_TRUE(Ship().bombing);
    Play().StartStage();
    EXPECT_FALSE(Ship().bombing);
}
