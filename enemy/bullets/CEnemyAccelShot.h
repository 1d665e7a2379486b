// Changes speed towards a limit: speeds up to a maximum, or (the slow-down
// kind) brakes to a minimum. `speed` holds the change per second. The last
// step may pass the limit.
//   CEnemyAccelShot (Ramp::SpeedUp), CEnemySlowDownShot (Ramp::SlowDown).
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemyAccelShot : public CEnemyBullet {
  public:
    enum Ramp { SpeedUp = 1, SlowDown = -1 };

    CEnemyAccelShot(CShooting* owner, int x, int y, int startSpeed, int change, float angle,
                    int limit, int colour, Ramp ramp);

    void Move(float frameDelta) override;

    float currentSpeed;
    int limitSpeed;
    Ramp ramp;
};
