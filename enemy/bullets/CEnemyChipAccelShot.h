// A chip that brakes to a stop, turns to face the player and speeds up
// again. Its speed is a whole number, so a small change per frame is lost.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemyChipAccelShot : public CEnemyBullet {
  public:
    enum State { Braking = 0, Chasing = 1 };

    CEnemyChipAccelShot(CShooting* owner, int x, int y, int startSpeed, float angle, int change,
                        int limit, int colour);

    void Move(float frameDelta) override;

    int currentSpeed;
    int limitSpeed;
    int state = Braking;
};
