// The stage's large enemy with a magic circle: it stands for two turns of
// its spiral, sowing two counter-turning streams of middle bullets and a
// rotating cross of chip bullets, then leaves (kind 83). While it lives, a
// "Wait" of the stage script waits for it: its going ends the wait.
#pragma once

#include <memory>

#include "boss/decoration/CBossMgCir.h"
#include "enemy/kinds/CEnemyEX4.h"

class CEnemyEX5 : public CEnemyEX4 {
  public:
    using CEnemyEX4::CEnemyEX4;
    ~CEnemyEX5() override;

    // Creates the circle drawn with `circleImage` around the enemy.
    void CreateCircle(int circleImage);

    void Update(float frameDelta) override;
    // The circle, then the sprite's cell.
    void Draw() override;

    float elapsed = 0.0f;
    float spin = 0.0f;
    std::unique_ptr<CBossMgCir> magicCircle;

  protected:
    void Arrive() override;
    void Stand(float frameDelta) override;
};
