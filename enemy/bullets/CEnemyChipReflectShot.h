// A chip that bounces off the top and the sides (never the bottom, below
// which it is removed) and that the boss's signal freezes: frozen, it
// neither moves nor leaves play.
#pragma once

#include "enemy/bullets/CEnemyBouncingShot.h"

class CEnemyChipReflectShot : public CEnemyBouncingShot {
  public:
    CEnemyChipReflectShot(CShooting* owner, int x, int y, int speed, float angle, int bounces,
                          int colour);

    void Move(float frameDelta) override;
    bool CheckOut() override;
    // 1 sets it moving, anything else freezes it.
    void Signal(int code) override { moving = code == 1 ? 1 : 0; }

    int moving = 1;
    int bounces;
};
