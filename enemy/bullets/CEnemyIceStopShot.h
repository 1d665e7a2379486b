// An ice shard that flies a moment, brakes to a standstill, hangs for
// 2.2 s and speeds off again up to its limit. The drifting kind starts in
// the last state and simply flies on.
#pragma once

#include "enemy/bullets/CEnemyIceShot.h"

class CEnemyIceStopShot : public CEnemyIceShot {
  public:
    enum State { Flying = 0, Braking = 1, Hanging = 2, Resuming = 3, Drifting = 4 };

    CEnemyIceStopShot(CShooting* owner, int x, int y, float startSpeed, float resumeSpeed,
                      float angle, int change, int firstState);

    float timer = 0.0f;

  protected:
    void Step(float frameDelta) override;
};
