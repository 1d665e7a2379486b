// Starts on a wide circle about its centre, closes in while the circle turns,
// brakes, and swings back out to its first radial speed. `sign` -1 mirrors
// the circle top to bottom.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemySpiralNarrowShot : public CEnemyBullet {
  public:
    enum State { Closing = 0, Braking = 1, Opening = 2, Leaving = 3 };

    CEnemySpiralNarrowShot(CShooting* owner, int x, int y, float radialSpeed, float angle,
                           int sign);

    void Move(float frameDelta) override;
    bool CheckOut() override;

    float radius = 400.0f;
    int centreX;
    int centreY;
    float radialSpeed;
    float maxRadialSpeed;
    int state = Closing;
    int sign;
};
