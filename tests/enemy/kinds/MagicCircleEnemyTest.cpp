// The large enemy with the magic circle: whichever way it goes, a "Wait" of
// the stage script in progress ends with it; and it is safe to leave alive
// when the game shuts down.
#include "enemy/kinds/CEnemyEX5.h"
#include "play/stage/CShotText.h"
#include "script/TextScramble.h"
#include "spawn/SpawnScene.h"

namespace spawntest {
namespace {

class MagicCircleEnemyTest : public SpawnScene {
  protected:
    CEnemyEX5* SpawnCircleEnemy() { return SpawnOne<CEnemyEX5>(83, 150, 20); }
};

TEST_F(MagicCircleEnemyTest, ItsCircleGrowsInAroundItsMuzzle) {
    Enter();
    CEnemyEX5* enemy = SpawnCircleEnemy();
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemy->magicCircle, nullptr);
    EXPECT_EQ(enemy->magicCircle->alpha, 150);
    EXPECT_FLOAT_EQ(enemy->magicCircle->baseScale, 0.8f);
    EXPECT_FLOAT_EQ(enemy->magicCircle->angularSpeed, 3.0f);
    Frames(1);
    // Starting at its resting size, it settles to breathing at once.
    EXPECT_EQ(enemy->magicCircle->mode, CBossMgCir::Breathing);
    EXPECT_EQ(static_cast<int>(enemy->magicCircle->x), static_cast<int>(enemy->x + 16));
    EXPECT_EQ(static_cast<int>(enemy->magicCircle->y), static_cast<int>(enemy->y + 16));
}

TEST_F(MagicCircleEnemyTest, LeavingTheFieldEndsAPendingWait) {
    Enter();
    WaitInScript();
    CEnemyEX5* enemy = SpawnCircleEnemy();
    ASSERT_NE(enemy, nullptr);
    Frames(3);
    EXPECT_EQ(WaitLength(), 100);
    enemy->y = 600.0f;
    Frames(1);
    EXPECT_TRUE(Play().enemies.Empty());
    EXPECT_EQ(WaitLength(), 200) << "the wait went on after the enemy left";
}

TEST_F(MagicCircleEnemyTest, BeingShotDownEndsAPendingWait) {
    Enter();
    WaitInScript();
    CEnemyEX5* enemy = SpawnCircleEnemy();
    ASSERT_NE(enemy, nullptr);
    enemy->life = 1;
    enemy->y = 150.0f;
    // Its shot box lies round (x + 16, y + 16), not round the middle of its cell.
    AddShot(static_cast<int>(enemy->x) + 16, static_cast<int>(enemy->y) + 16, 5);
    Frames(1);
    EXPECT_TRUE(Play().enemies.Empty());
    EXPECT_EQ(WaitLength(), 200);
}

TEST_F(MagicCircleEnemyTest, ClearingAllEnemiesEndsAPendingWait) {
    Enter();
    WaitInScript();
    ASSERT_NE(SpawnCircleEnemy(), nullptr);
    Play().KillAllEnemies();
    EXPECT_EQ(Play().stageScript->state, CShotText::Running);
}

TEST_F(MagicCircleEnemyTest, NoWaitIsStartedOrSkippedWhenNoneIsPending) {
    Enter();
    CShotText& script = *Play().stageScript;
    script.LoadText(textscramble::Scramble("Wait 100\n"));
    ASSERT_EQ(script.state, CShotText::Stopped);
    ASSERT_NE(SpawnCircleEnemy(), nullptr);
    Play().enemies.Clear();
    EXPECT_EQ(script.state, CShotText::Stopped);
}

TEST_F(MagicCircleEnemyTest, ItStandsForFourPiSecondsSowingStreamsThenLeaves) {
    Enter();
    CEnemyEX5* enemy = SpawnCircleEnemy();
    ASSERT_NE(enemy, nullptr);
    enemy->y = 99.0f;
    Frames(1);
    ASSERT_EQ(enemy->phase, CEnemyEX5::Standing);
    int frames = 0;
    int bullets = 0;
    while (enemy->phase == CEnemyEX5::Standing && frames < 1000) {
        Frames(1);
        bullets += Play().enemyShots.Count();
        Play().enemyShots.Clear();
        ++frames;
    }
    // 12.566 s in frames of 20 ms.
    EXPECT_EQ(frames, 629);
    // Two middle bullets every third frame (0.05 s) and eight chips every fifth (0.1 s).
    EXPECT_NEAR(bullets, 629 / 3 * 2 + 629 / 5 * 8, 12);
}

// The game shuts down with the enemy alive and the script waiting: its
// going must not reach for a script that is already gone.
TEST_F(MagicCircleEnemyTest, IsSafeToLeaveAliveAtShutdown) {
    Enter();
    WaitInScript();
    ASSERT_NE(SpawnCircleEnemy(), nullptr);
    Frames(2);
    EXPECT_EQ(Play().enemies.Count(), 1);
}

}  // namespace
}  // namespace spawntest
