/*
 * Seeds the scene's pattern generator together with a twin that predicts it, and finds what a
 * spawn made by looking past the old end of the enemy list. Apart from EnterWithImages, the
 * helpers need a play scene already entered.
 */
#include "spawn/SpawnScene.h"

#include <filesystem>

#include "play/stage/CShotText.h"
#include "script/TextScramble.h"

namespace spawntest {

void SpawnScene::EnterWithImages(int mode) {
    // The folder's own BITMAP is empty.
    folder.LinkFolder("BITMAP", std::string(ZENTARI_GAME_FOLDER) + "/BITMAP");
    Enter(mode);
}

void SpawnScene::SeedPattern(std::uint32_t seed) {
    Play().patternRand->Seed(seed);
    expected.Seed(seed);
}

std::vector<CEnemy*> SpawnScene::Spawn(int kind, int x, int y) {
    // New enemies are appended, so they follow the old tail; an empty list has none, and the walk
    // starts at the head.
    CEnemy* last = Play().enemies.Tail();
    Play().SpawnEnemy(kind, x, y);
    std::vector<CEnemy*> made;
    for (CEnemy* enemy = last ? last->next : Play().enemies.Head(); enemy != nullptr;
         enemy = enemy->next) {
        made.push_back(enemy);
    }
    return made;
}

void SpawnScene::WaitInScript() {
    CShotText& script = *Play().stageScript;
    script.LoadText(textscramble::Scramble("Wait 100\nWait 200\n"));
    script.Start();
    Frames(1);
    ASSERT_EQ(script.state, CShotText::Waiting);
    // The two waits differ in length, so WaitLength tells them apart: 100 during the first, 200
    // once it has ended.
    ASSERT_EQ(script.waitLength, 100);
}

int SpawnScene::WaitLength() {
    return Play().stageScript->waitLength;
}

std::vector<CJikiShot*> SpawnScene::Bullets() {
    std::vector<CJikiShot*> bullets;
    Play().enemyShots.ForEach([&](CJikiShot* shot) { bullets.push_back(shot); });
    return bullets;
}

}  // namespace spawntest
