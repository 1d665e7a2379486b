// Circles a fixed centre on a radius that grows by whole pixels only, so a
// slow radial speed at a high frame rate keeps the radius as it is.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemySpiralShot : public CEnemyBullet {
  public:
    CEnemySpiralShot(CShooting* owner, int x, int y, int radius, int radialSpeed, float phase,
                     float angularSpeed, int multiplier, int colour);

    void Move(float frameDelta) override;

    float phase;
    float angularSpeed;
    float centreX;
    float centreY;
    int radius;
    int radialSpeed;
    int multiplier;
};
