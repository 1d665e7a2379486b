// Brakes to a standstill, then speeds up again in the same direction up to
// its limit. `speed` holds the change per second.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemySpChgShot : public CEnemyBullet {
  public:
    enum State { Braking = 0, Starting = 1 };

    CEnemySpChgShot(CShooting* owner, int x, int y, float startSpeed, float limit, float angle,
                    int change);

    void Move(float frameDelta) override;
    bool CheckOut() override;

    float currentSpeed;
    float limitSpeed;
    int state = Braking;
};
