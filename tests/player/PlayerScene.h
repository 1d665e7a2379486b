// A real play scene, entered through the scene manager with a quiet stage
// script, for driving the player frame by frame.
#pragma once

#include "enemy/CEnemy.h"
#include "enemy/CJikiShot.h"
#include "play/CShooting.h"
#include "player/CJiki.h"
#include "support/PlaySceneTest.h"

// An enemy that only stands where it is put, with life to spare.
class StillEnemy : public CEnemy {
  public:
    static constexpr int kCell = 32;
    static constexpr int kLife = 100000;

    StillEnemy(CShooting* scene, int left, int top)
        : CEnemy(scene, -1, kCell, kCell, left, top, HitRect{0, 0, kCell, kCell}, kEnemyShotMargin,
                 0, 0) {
        life = kLife;
    }
    void Update(float frameDelta) override {}
};

class PlayerScene : public PlaySceneTest {
  protected:
    // Frames of a fixed 20 ms, so timers and distances are exact multiples.
    static constexpr double kFrameMs = 20.0;
    static constexpr float kFrameDelta = 0.02f;

    PlayerScene();

    // Starts a game with `ship` in `mode` and runs until the play scene takes keys.
    void Enter(int ship, int mode = CShooting::ModeFirst);

    template <class Shot>
    int CountPlayerShots() {
        int found = 0;
        Play().playerShots.ForEach(
            [&found](CJikiShot* shot) { found += dynamic_cast<Shot*>(shot) != nullptr ? 1 : 0; });
        return found;
    }

    // Shots matching `wanted` made since the last call. Player shots never graze,
    // so the graze mark serves to remember which shots were already counted.
    template <class Wanted>
    int TakeNewShots(Wanted wanted) {
        int found = 0;
        Play().playerShots.ForEach([&](CJikiShot* shot) {
            if (shot->grazed == 0 && wanted(shot)) {
                shot->grazed = 1;
                ++found;
            }
        });
        return found;
    }
};
