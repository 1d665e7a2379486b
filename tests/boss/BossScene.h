// A real play scene for the boss tests: a game entered through the scene
// manager in a scratch folder whose stage script and boss dialogue the test
// writes, stepped in frames of 1/32 s so that every timer of the bosses and
// of the destroyed sequence falls on an exact frame.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "boss/CBoss.h"
#include "enemy/CJikiShot.h"
#include "play/CShooting.h"
#include "support/PlaySceneTest.h"

namespace bosstest {

// A player shot that stays where it is put until it hits.
class ParkedShot : public CJikiShot {
  public:
    ParkedShot(CShooting* owner, int x, int y, int shotDamage);
    void Move(float) override { CheckOut(); }
};

// A one-row boss that declares card 0 at (200, 60) on arrival, stands while
// the card runs, and below half its life changes phase like the spell-card
// bosses and declares card 1 at (160, 80). It never fires.
class CardBoss : public CBoss {
  public:
    enum PhaseColumn { FirstCard = 0, SecondCard = 1, Columns = 2 };
    static constexpr int kLife = 1000000;
    static constexpr int kHalfLife = 500000;
    static constexpr int kKillScore = 50000;

    CardBoss(CShooting* owner, int bonus);

    void FirstCardPhase(float frameDelta);
    void SecondCardPhase(float frameDelta);

    int bonus;

  private:
    static const PhaseOp kCells[Columns];
};

class BossScene : public PlaySceneTest {
  protected:
    static constexpr double kFrameMs = 31.25;
    static constexpr float kFrameDelta = 0.03125f;

    BossScene();

    // Starts a game of `mode` whose first stage runs `stageScript`, with `dialogue` as
    // the stage's dialogue (no lines: the boss never talks), and steps until play runs.
    void Enter(int mode, const std::string& stageScript, const std::string& dialogue = "");
    // Names for all twenty cards, so that every boss's cards have records; before Enter.
    void WriteTwentyCardNames();
    // Taps the shot key until the dialogue stops; false if it never does.
    bool TalkThrough();
    // A player shot of `damage` on the boss centre: the next frame's collision hits it.
    void ShootBoss(int damage);
    // Keeps the player out of the way, with lives to spare.
    void ParkPlayer();
    // The immunity of a bomb without the bomb: boss volleys then neither cost lives nor
    // clear the field.
    void MakePlayerImmune();

    // The boss in the slot, or null.
    CBoss* Boss();
};

}  // namespace bosstest
