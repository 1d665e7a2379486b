// The third ship's option missile: speeds up until it passes `maxSpeed`.
#pragma once

#include "player/shots/CStraightShot.h"

class CFrontMissileShot : public CStraightShot {
  public:
    CFrontMissileShot(CShooting* owner, int image, int x, int y, HitRect hitRect, float heading,
                      int accel, int maxSpeed);

    void Move(float frameDelta) override;

    int accel;
    int maxSpeed;
};
