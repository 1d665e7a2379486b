// Flies straight for a while, then turns to the player at a second speed.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemyChgMoveShot : public CEnemyBullet {
  public:
    enum State { FirstLeg = 0, Retargeted = 1 };

    CEnemyChgMoveShot(CShooting* owner, int x, int y, int speed, float angle, int speed2,
                      float delay, int colour);

    void Move(float frameDelta) override;

    int state = FirstLeg;
    int speed2;
    float delay;
    float timer = 0.0f;
};
