// A spinning enemy that only flies along its heading (kinds 31-34, 74).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemy13 : public CEnemyKind {
  public:
    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;
    void Draw() override { DrawSpinning(spin); }

    float moveAngle = 0.0f;
    float spin = 0.0f;
};
