// A spinning enemy that flies an L: along y to its turn line, then along x to
// its turn column, then back along y, firing aimed layers on its timer
// (kinds 14-17).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemy8 : public CEnemyKind {
  public:
    enum Phase { First = 0, Second = 1, Last = 2 };

    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;
    void Draw() override { DrawSpinning(spin); }

    float shotInterval = 0.0f;
    int phase = First;
    int sideX = 1;
    int sideY = 1;
    float moveAngle = 0.0f;
    float spin = 0.0f;
    int turnY = 0;
    int turnX = 0;
};
