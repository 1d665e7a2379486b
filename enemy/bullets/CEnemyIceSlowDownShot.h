// An ice shard that brakes to its slowest speed and keeps it.
#pragma once

#include "enemy/bullets/CEnemyIceShot.h"

class CEnemyIceSlowDownShot : public CEnemyIceShot {
  public:
    enum State { Braking = 0, Steady = 1 };

    CEnemyIceSlowDownShot(CShooting* owner, int x, int y, float startSpeed, float minSpeed,
                          float angle, int change);

  protected:
    void Step(float frameDelta) override;
};
