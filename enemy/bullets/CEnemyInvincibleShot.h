// A bullet that creeps at half its speed while the boss's signal lasts and
// speeds up to its top speed when it ends; it always hurts. One that was
// held still when the signal came glows additive from then on.
#pragma once

#include "enemy/bullets/CEnemySignalledShot.h"

class CEnemyInvincibleShot : public CEnemySignalledShot {
  public:
    enum State { Standing = 0, Creeping = 1, Speeding = 2, Held = 3 };

    CEnemyInvincibleShot(CShooting* owner, int x, int y, int maxSpeed, float angle, int accel,
                         int firstState);

    void Move(float frameDelta) override;
    void Signal(int code) override;
};
