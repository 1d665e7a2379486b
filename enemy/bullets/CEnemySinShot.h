// Weaves about its heading: the heading swings 0.6 rad either way on a sine.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemySinShot : public CEnemyBullet {
  public:
    CEnemySinShot(CShooting* owner, int x, int y, int speed, float angle, float phase, int colour);

    void Move(float frameDelta) override;

    float phase;
};
