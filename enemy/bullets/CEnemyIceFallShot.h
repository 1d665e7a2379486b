// An ice shard that brakes to a stop, takes a new heading and speeds away
// along a curve, turning at a constant rate for the rest of its flight.
#pragma once

#include "enemy/bullets/CEnemyIceShot.h"

class CEnemyIceFallShot : public CEnemyIceShot {
  public:
    enum State { Braking = 0, Curving = 1, Cruising = 2 };

    CEnemyIceFallShot(CShooting* owner, int x, int y, float startSpeed, float limit, float angle,
                      float secondAngle, int change, float turn);

    bool CheckOut() override;

    float angle2;
    float turnRate;

  protected:
    void Step(float frameDelta) override;
};
