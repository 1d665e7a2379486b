// A stage script that brings in a wave of every enemy family, played to its
// end in the real game with the shot key held: every family appears, is shot
// at, fires, drops and leaves (run it under the sanitizers too).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>

#include "app/CGame.h"
#include "enemy/kinds/CEnemy1.h"
#include "enemy/kinds/CEnemy10.h"
#include "enemy/kinds/CEnemy11.h"
#include "enemy/kinds/CEnemy12.h"
#include "enemy/kinds/CEnemy13.h"
#include "enemy/kinds/CEnemy14.h"
#include "enemy/kinds/CEnemy15.h"
#include "enemy/kinds/CEnemy16.h"
#include "enemy/kinds/CEnemy17.h"
#include "enemy/kinds/CEnemy2.h"
#include "enemy/kinds/CEnemy3.h"
#include "enemy/kinds/CEnemy4.h"
#include "enemy/kinds/CEnemy5.h"
#include "enemy/kinds/CEnemy6.h"
#include "enemy/kinds/CEnemy7.h"
#include "enemy/kinds/CEnemy8.h"
#include "enemy/kinds/CEnemy9.h"
#include "enemy/kinds/CEnemyEX1.h"
#include "enemy/kinds/CEnemyEX2.h"
#include "enemy/kinds/CEnemyEX3.h"
#include "enemy/kinds/CEnemyEX4.h"
#include "enemy/kinds/CEnemyEX5.h"
#include "enemy/kinds/CEnemyEX6.h"
#include "enemy/kinds/CEnemyEX7.h"
#include "enemy/kinds/CEnemyEX8.h"
#include "enemy/kinds/CEnemyEX9.h"
#include "enemy/kinds/CEnemyEnd.h"
#include "enemy/kinds/CEnemyYukkuri4.h"
#include "platform/KeyCodes.h"
#include "play/CShooting.h"
#include "play/StageEndState.h"
#include "player/CJiki.h"
#include "support/PlaySceneTest.h"

namespace spawntest {
namespace {

// The script lasts about 70 s; a generous limit at 60 frames a second.
constexpr int kFrameLimit = 60 * 120;

std::string ReadFixture(const std::string& name) {
    std::ifstream file(std::string(ZENTARI_TEST_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class StageWaveTest : public PlaySceneTest {};

TEST_F(StageWaveTest, EveryFamilyComesInFiresAndIsShotDown) {
    const std::string script = ReadFixture("spawn/waves.txt");
    ASSERT_FALSE(script.empty());
    folder.WriteScrambled("TEXTDATA/CF_Stage1.dat", script);
    WriteStageDialogues();
    // The second mode: kills by shots add the parting bullets.
    ASSERT_NO_FATAL_FAILURE(EnterPlay({.mode = CShooting::ModeSecond}));
    CShooting& play = session.Play();

    std::set<std::string> seen;
    int mostEnemies = 0;
    int mostBullets = 0;
    FrameInput input;
    input.keysHeld = {key::Z};
    int frame = 0;
    for (; frame < kFrameLimit && play.stageEnd->state == StageEndState::Playing; ++frame) {
        // The ship stays in play whatever hits it.
        play.player->lives = 9;
        // Sweep the ship from side to side so that its shots reach every column.
        play.player->x = 90.0f + static_cast<float>((frame * 3) % 240);
        session.Step(input);
        play.enemies.ForEach([&](CEnemy* enemy) { seen.insert(typeid(*enemy).name()); });
        mostEnemies = std::max(mostEnemies, play.enemies.Count());
        mostBullets = std::max(mostBullets, play.enemyShots.Count());
    }
    EXPECT_EQ(play.stageEnd->state, StageEndState::Cleared) << "the script never reached its end";
    const std::type_info* families[] = {
        &typeid(CEnemy1),        &typeid(CEnemy2),        &typeid(CEnemy3),
        &typeid(CEnemy4),        &typeid(CEnemy5),        &typeid(CEnemy6),
        &typeid(CEnemy7),        &typeid(CEnemy8),        &typeid(CEnemy9),
        &typeid(CEnemy10),       &typeid(CEnemy11),       &typeid(CEnemy12),
        &typeid(CEnemy13),       &typeid(CEnemy14),       &typeid(CEnemy15),
        &typeid(CEnemy16),       &typeid(CEnemy17),       &typeid(CEnemyEX1),
        &typeid(CEnemyEX2),      &typeid(CEnemyEX3),      &typeid(CEnemyEX4),
        &typeid(CEnemyEX5),      &typeid(CEnemyEX6),      &typeid(CEnemyEX7),
        &typeid(CEnemyEX8),      &typeid(CEnemyEX9),      &typeid(CEnemyEX10),
        &typeid(CEnemyYukkuri1), &typeid(CEnemyYukkuri2), &typeid(CEnemyYukkuri3),
        &typeid(CEnemyYukkuri4), &typeid(CEnemyYukkuri5), &typeid(CEnemyYukkuri6),
        &typeid(CEnemyYukkuri7), &typeid(CEnemyEnd),
    };
    for (const std::type_info* family : families) {
        EXPECT_TRUE(seen.count(family->name())) << family->name() << " never came in";
    }
    EXPECT_GT(play.stageKills, 20);
    EXPECT_GT(mostEnemies, 10);
    EXPECT_GT(mostBullets, 100);
}

}  // namespace
}  // namespace spawntest
