// A real play scene for the combat tests: a game entered through the scene
// manager with a stage script that only waits, emptied of what play start
// made, plus small hand-made enemies and shots whose every value a test sets.
#pragma once

#include "enemy/CEnemy.h"
#include "enemy/CJikiShot.h"
#include "play/CShooting.h"
#include "player/CJiki.h"
#include "support/PlaySceneTest.h"

namespace combattest {

// Stands where it is put and never fires.
class StillEnemy : public CEnemy {
  public:
    StillEnemy(CShooting* owner, int x, int y, int hitPoints, int cell = 32,
               HitRect body = {11, 11, 21, 21});
    void Update(float frameDelta) override { Animate(frameDelta); }
};

// A player shot that stays put until something removes it.
class StillShot : public CJikiShot {
  public:
    StillShot(CShooting* owner, int x, int y, int shotDamage, HitRect box = {-4, -4, 4, 4});
    void Move(float) override { CheckOut(); }
};

class CombatScene : public PlaySceneTest {
  protected:
    // Frames of 20 ms, so timers and distances are exact multiples.
    static constexpr double kFrameMs = 20.0;
    static constexpr float kFrameDelta = 0.02f;

    CombatScene();

    // Starts a game of `ship` in `mode`, waits for play, then empties the lists and parks the ship.
    void Enter(int mode = CShooting::ModeFirst, int ship = 0);

    StillEnemy* AddEnemy(int x, int y, int life);
    StillShot* AddShot(int x, int y, int damage);
    // Puts the ship's centre (not its top-left) on (x, y).
    void CentreShipOn(float x, float y);

    // The newest bullet of a list as the kind the test made; a test fails on another kind.
    template <class Kind>
    Kind& LastEnemyShot() {
        return LastOf<Kind>(Play().enemyShots);
    }
    template <class Kind>
    Kind& LastSignalShot() {
        return LastOf<Kind>(Play().signalShots);
    }

  private:
    template <class Kind>
    static Kind& LastOf(ObjectList<CJikiShot>& list) {
        auto* shot = dynamic_cast<Kind*>(list.Tail());
        EXPECT_NE(shot, nullptr);
        return *shot;
    }
};

}  // namespace combattest
