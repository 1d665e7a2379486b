// The plain bullet: straight along its heading at its speed. The small and
// middle bullets, the chips and the invisible moving hit object differ only
// in their look.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemyShot : public CEnemyBullet {
  public:
    CEnemyShot(CShooting* owner, Look look, int x, int y, int speed, float angle, int colour);

    void Move(float frameDelta) override { MoveStraight(angle, frameDelta); }
};
