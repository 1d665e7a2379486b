// A spinning star that bounces once off the top or the bottom; a side wall
// removes it while it still has its bounce.
#pragma once

#include "enemy/bullets/CEnemyBouncingShot.h"

class CEnemyStarReflectShot : public CEnemyBouncingShot {
  public:
    CEnemyStarReflectShot(CShooting* owner, int x, int y, int speed, float angle, int colour);

    void Move(float frameDelta) override;
    bool CheckOut() override;
    void Draw() override { DrawTurned(BlendMode::Alpha, spin); }

    int bounces;
    float spin = 0.0f;
};
