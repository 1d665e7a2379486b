// Base of the bullets that stand and go on the boss's signal: they speed up
// by `accel` a second toward `speed`, their top speed, and draw turned to
// their heading in a blend of their own.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemySignalledShot : public CEnemyBullet {
  public:
    CEnemySignalledShot(CShooting* owner, Look look, int colour, int x, int y, int maxSpeed,
                        float angle, int accel, int firstState, BlendMode blendMode);

    void Draw() override { DrawTurned(blendMode, angle); }

    int state;
    float currentSpeed = 0.0f;
    int accel;
    BlendMode blendMode;

  protected:
    void SpeedUp(float frameDelta);
};
