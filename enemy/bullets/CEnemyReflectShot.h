// Bounces off all four walls until its bounces are used; a corner reached
// in one frame bounces both ways and uses two.
#pragma once

#include "enemy/bullets/CEnemyBouncingShot.h"

class CEnemyReflectShot : public CEnemyBouncingShot {
  public:
    CEnemyReflectShot(CShooting* owner, int x, int y, int speed, float angle, int bounces,
                      int colour);

    bool CheckOut() override;

    int bounces;
};
