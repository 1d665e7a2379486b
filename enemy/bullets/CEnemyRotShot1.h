// A ring sphere that spreads out from its flying centre and, once far out,
// sprays bullets along its orbit.
#pragma once

#include "enemy/bullets/CEnemyRotShot.h"

class CEnemyRotShot1 : public CEnemyRotShot {
  public:
    using CEnemyRotShot::CEnemyRotShot;

    void Move(float frameDelta) override;

    float fireTimer = 0.0f;

  private:
    void Fire();
};
