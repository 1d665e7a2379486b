#include "combat/CombatScene.h"

#include "app/CGame.h"
#include "script/TextScramble.h"

namespace combattest {
namespace {
constexpr int kTitleFrames = 40;
constexpr int kStartFramesLimit = 300;
constexpr int kDialogueFiles = 40;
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

CombatScene::CombatScene() : session(folder.Path(), headless::Options{false}) {}

void CombatScene::Enter(int mode, int ship) {
    // A wait far longer than any test, so the scripts never bring anything in.
    const std::string quiet = textscramble::Scramble("Wait 1000000\n");
    for (const char* name : {"CF_Stage1.dat", "EX_Stage1.dat", "EX_Stage2.dat"}) {
        folder.Write(std::string("TEXTDATA/") + name, quiet);
    }
    // Stage dialogues with no lines: play never stops to talk.
    for (int n = 1; n <= kDialogueFiles; ++n) {
        folder.Write("TEXTDATA/event" + std::to_string(n) + ".dat", "");
    }
    ASSERT_TRUE(session.Boot());
    session.StepFrames(kTitleFrames);
    session.Game().RequestStartGame(mode, ship);
    for (int frames = 0; !Play().active && frames < kStartFramesLimit; ++frames) {
        session.Step();
    }
    ASSERT_TRUE(Play().active) << "the play scene never started";
    ASSERT_NE(Play().player, nullptr);
    EmptyLists();
    PlacePlayer(kParkX, kParkY);
}

void CombatScene::Frames(int count, double deltaMs, std::initializer_list<int> keys) {
    FrameInput input;
    input.deltaMs = deltaMs;
    input.keysHeld.assign(keys.begin(), keys.end());
    session.StepFrames(count, input);
}

void CombatScene::EmptyLists() {
    CShooting& play = Play();
    play.playerShots.Clear();
    play.enemyShots.Clear();
    play.signalShots.Clear();
    play.enemies.Clear();
    play.items.Clear();
    play.effects.Clear();
    play.backEffects.Clear();
    play.frontEffects.Clear();
    play.bulletEffects.Clear();
}

void CombatScene::PlacePlayer(float x, float y) {
    Ship().x = x;
    Ship().y = y;
}

StillEnemy* CombatScene::AddEnemy(int x, int y, int life) {
    auto* enemy = new StillEnemy(&Play(), x, y, life);
    Play().enemies.Append(enemy);
    return enemy;
}

StillShot* CombatScene::AddShot(int x, int y, int damage) {
    auto* shot = new StillShot(&Play(), x, y, damage);
    Play().playerShots.Append(shot);
    return shot;
}

}  // namespace combattest
