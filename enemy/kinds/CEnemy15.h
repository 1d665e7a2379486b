// Flies down, brakes to a stop, rests a tenth of a second and speeds off
// again; it never fires (kinds 60-65).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemy15 : public CEnemyKind {
  public:
    enum Phase { Entering = 0, Braking = 1, Resting = 2, Accelerating = 3, Cruising = 4 };

    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;
    // The eight-cell animation; the base draw shows only its row change.
    void Animate(float frameDelta) override { AnimateEightCells(frameDelta); }

    int phase = Entering;
    float moveAngle = 0.0f;
    float curSpeed = 0.0f;
};
