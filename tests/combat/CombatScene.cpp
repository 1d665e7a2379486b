/*
 * Brings a running game to a known, empty state and fills it with enemies and shots that stand
 * still. Enter writes the stage scripts and dialogues before play starts, then empties the lists
 * and parks the ship. Call it before adding anything, since the add functions need the live scene.
 * The pointers they return are also held by the scene's lists and go stale once an object is
 * removed.
 */
#include "combat/CombatScene.h"

#include "effect/CEffect.h"
#include "effect/CItemBase.h"

namespace combattest {
namespace {
// Far from where the tests put their objects.
constexpr float kParkX = 190.0f;
constexpr float kParkY = 340.0f;
}  // namespace

StillEnemy::StillEnemy(CShooting* sceneOwner, int left, int top, int hitPoints, int cell,
                       HitRect body)
    : CEnemy(sceneOwner, -1, cell, cell, left, top, body, kEnemyShotMargin, 0,
             sceneOwner->gameMode) {
    life = hitPoints;
    maxLife = hitPoints;
}

StillShot::StillShot(CShooting* sceneOwner, int centreX, int centreY, int shotDamage, HitRect box)
    : CJikiShot(sceneOwner, -1, 8, 8, centreX, centreY, box) {
    damage = shotDamage;
}

CombatScene::CombatScene() : PlaySceneTest(kFrameMs) {}

void CombatScene::Enter(int mode, int ship) {
    WriteOpeningStages();
    WriteStageDialogues();
    // A fatal failure inside EnterPlay would leave only that function; the macro ends Enter too.
    ASSERT_NO_FATAL_FAILURE(EnterPlay({.mode = mode, .ship = ship}));
    EmptyLists();
    PlacePlayer(kParkX, kParkY);
}

StillEnemy* CombatScene::AddEnemy(int x, int y, int life) {
    auto* enemy = new StillEnemy(&Play(), x, y, life);
    Play().enemies.Append(enemy);
    return enemy;
}

void CombatScene::CentreShipOn(float x, float y) {
    PlacePlayer(x - static_cast<float>(CJiki::kCentreOffset),
                y - static_cast<float>(CJiki::kCentreOffset));
}

StillShot* CombatScene::AddShot(int x, int y, int damage) {
    auto* shot = new StillShot(&Play(), x, y, damage);
    Play().playerShots.Append(shot);
    return shot;
}

}  // namespace combattest
