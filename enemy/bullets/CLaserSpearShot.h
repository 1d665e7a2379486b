// A long spear of light thrown straight; it passes through the player
// instead of vanishing and is drawn from a pivot near its tail.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CLaserSpearShot : public CEnemyBullet {
  public:
    CLaserSpearShot(CShooting* owner, int x, int y, float angle);

    void Move(float frameDelta) override { MoveStraight(angle, frameDelta); }
    bool CheckOut() override;
    void Draw() override;

    int pivotX;
    int pivotY;
};
