// Falling bullets: a constant sideways speed (held in `speed`) and a
// vertical speed that gravity pulls down, up to `maxFall`. The blue kind
// also lingers above the top edge, so it can be thrown up and fall back.
#pragma once

#include <limits>

#include "enemy/bullets/CEnemyBullet.h"

class CEnemyAccelYShot : public CEnemyBullet {
  public:
    CEnemyAccelYShot(CShooting* owner, Look look, int x, int y, int vx, float vy, int gravity,
                     int colour);

    void Move(float frameDelta) override;

    int gravity;
    float vy;
    // The plain kind falls without limit.
    int maxFall = std::numeric_limits<int>::max();
};

class CEnemyAccelYBlueShot : public CEnemyAccelYShot {
  public:
    CEnemyAccelYBlueShot(CShooting* owner, int x, int y, int vx, float vy, int gravity,
                         int maxFall);

    bool CheckOut() override;
};
