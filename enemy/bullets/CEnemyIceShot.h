// Base of the ice shards: each frame the kind's states set the speed (and
// for some the heading), then the shard flies straight along its heading.
// `speed` holds the change of speed a second.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemyIceShot : public CEnemyBullet {
  public:
    CEnemyIceShot(CShooting* owner, Look look, int x, int y, float startSpeed, float limit,
                  float angle, int change, int firstState);

    void Move(float frameDelta) override;

    float currentSpeed;
    float limitSpeed;
    int state;

  protected:
    // One frame of the kind's states, before the flight.
    virtual void Step(float frameDelta) = 0;
    float SpeedChange(float frameDelta) const { return static_cast<float>(speed) * frameDelta; }
};
