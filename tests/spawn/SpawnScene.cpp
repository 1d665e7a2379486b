#include "spawn/SpawnScene.h"

#include <filesystem>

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
    CEnemy* last = Play().enemies.Tail();
    Play().SpawnEnemy(kind, x, y);
    std::vector<CEnemy*> made;
    for (CEnemy* enemy = last ? last->next : Play().enemies.Head(); enemy != nullptr;
         enemy = enemy->next) {
        made.push_back(enemy);
    }
    return made;
}

std::vector<CJikiShot*> SpawnScene::Bullets() {
    std::vector<CJikiShot*> bullets;
    Play().enemyShots.ForEach([&](CJikiShot* shot) { bullets.push_back(shot); });
    return bullets;
}

}  // namespace spawntest
