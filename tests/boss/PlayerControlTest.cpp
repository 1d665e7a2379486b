// A boss may freeze the ship or lock its bomb for an attack. Whatever ends
// the attack early gives both back: the boss's fall, the stage's end, the
// game left from the pause menu, and a hit on the ship.
#include <gtest/gtest.h>

#include "boss/BossScene.h"
#include "play/StageEndState.h"
#include "player/CJiki.h"

namespace bosstest {
namespace {

class PlayerControl : public BossScene {
  protected:
    void TakeControl() {
        Play().playing = 0;
        Play().hudMarker = true;
    }
    void ExpectControlBack(const char* what) {
        EXPECT_EQ(Play().playing, 1) << what;
        EXPECT_FALSE(Play().hudMarker) << what;
    }
};

TEST_F(PlayerControl, TheBossFallingGivesItBack) {
    Enter(CShooting::ModeFirst, "Boss 1\n");
    FramesUntil([this] { return Boss() != nullptr && !Boss()->invincible; }, 200);
    ASSERT_NE(Boss(), nullptr);
    MakePlayerImmune();
    TakeControl();
    ShootBoss(1000000);
    FramesUntil([this] { return Play().bossExploding; }, 10);
    ASSERT_TRUE(Play().bossExploding);
    ExpectControlBack("boss falling");
}

TEST_F(PlayerControl, TheStageEndAndLeavingThePlayGiveItBack) {
    Enter(CShooting::ModeFirst, kQuietStage);
    TakeControl();
    Play().StageCleared();
    ExpectControlBack("stage cleared");
    TakeControl();
    Play().EndPlay();
    ExpectControlBack("left from the pause menu");
}

TEST_F(PlayerControl, AHitOnTheHeldShipGivesItBackAndTheHitPlaysOut) {
    Enter(CShooting::ModeFirst, kQuietStage);
    PlacePlayer(200.0f, 300.0f);
    FramesUntil([this] { return !Ship().Invulnerable(); }, 400);
    const int lives = Ship().lives;
    TakeControl();
    Play().enemies.Clear();
    Play().CreateEnemyShot(Ship().CentreX(), Ship().CentreY(), 0, 0.0f, 0);
    Frames(1);
    ExpectControlBack("ship hit");
    Frames(60);
    EXPECT_EQ(Ship().lives, lives - 1) << "the hit ran its course";
}

}  // namespace
}  // namespace bosstest
