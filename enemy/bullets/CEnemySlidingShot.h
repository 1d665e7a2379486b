// Base of the two slide bullets: faint and harmless while the boss's
// signal has them on their other course, bright and harmful otherwise.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemySlidingShot : public CEnemyBullet {
  public:
    CEnemySlidingShot(CShooting* owner, Look look, int colour, int x, int y, int speed, float angle,
                      bool startFaint);

    float fade;

  protected:
    // Faint and harmless at once.
    void Dim();
    // Brightens by `rate` a second; true in the frame it is fully bright and hurts again.
    bool Brighten(float rate, float frameDelta);
};
