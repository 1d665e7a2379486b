// A homing bullet that runs out, brakes to a stop, swings hard toward the
// ship for a moment and then homes gently again.
#pragma once

#include "enemy/bullets/CEnemyGuidedShot.h"

class CEnemyGuidedShot2 : public CEnemyGuidedShot {
  public:
    enum State { RunningOut = 0, Braking = 1, Swinging = 2, Cruising = 3 };

    CEnemyGuidedShot2(CShooting* owner, int x, int y, int accel, float angle, int colour);

    void Move(float frameDelta) override;
    bool CheckOut() override;

    int state = RunningOut;
    // Counts the run-out, then the swing (the braking between has no time limit).
    float timer = 0.0f;
};
