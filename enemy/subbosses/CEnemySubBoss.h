// Base of the sub-bosses, the large enemies a stage brings in halfway (kinds
// 50-55): long scripts, thousands of hit points and a magic circle turning
// under them, which each owns, moves and draws. A kill leaves no parting
// shots. While one lives, a "Wait" of the stage script waits for it: the
// going of the last one on the field ends the wait.
#pragma once

#include <memory>

#include "boss/decoration/CBossMgCir.h"
#include "enemy/kinds/CEnemyKind.h"

class CEnemySubBoss : public CEnemyKind {
  public:
    using CEnemyKind::CEnemyKind;
    ~CEnemySubBoss() override;

    // The circle drawn with `circleImage`, set at the centre.
    void CreateCircle(int circleImage);

    // Its own step, the animation where the class has it, then the circle follows.
    void Update(float frameDelta) final;
    // The circle where shown (it turns blending off), then the sprite's cell.
    void Draw() final;
    void OnKilled() override {}
    // The circle is drawn; it may stay hidden for part of the script.
    virtual bool ShowsCircle() const { return true; }

    std::unique_ptr<CBossMgCir> magicCircle;

  protected:
    // How a sub-boss is drawn and where its circle sits.
    struct Look {
        // The cell's offset from the top-left.
        int drawX = 0;
        int drawY = 0;
        // The cell's column is frameX instead of animFrame.
        bool columnFromFrameX = false;
        // The circle follows the muzzle instead of the centre.
        bool circleOnMuzzle = false;
        // Update animates after the step; otherwise the step animates itself.
        bool animatesAfterStep = true;
    };
    // Drawn 9 px up and left, the circle under the muzzle.
    static constexpr Look kRaisedLook = {-9, -9, false, true, true};

    // One frame of the sub-boss's own script.
    virtual void Step(float frameDelta) = 0;
    virtual Look Appearance() const { return {}; }

    // Straight down at its speed; true once below `line`.
    bool DescendPast(float line, float frameDelta);
    // From the point to the player.
    float AimFrom(int px, int py) const;

    // Sub-bosses fire from here, not from the centre of their cell.
    static constexpr int kMuzzle = 16;
    int MuzzleX() const { return static_cast<int>(x) + kMuzzle; }
    int MuzzleY() const { return static_cast<int>(y) + kMuzzle; }

  private:
    bool AnotherSubBossLives() const;
};
