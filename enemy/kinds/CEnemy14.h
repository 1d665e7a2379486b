// An obstacle rather than a target: a very tough enemy that only drifts along
// its heading, animating through eight cells (kinds 18-21).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemy14 : public CEnemyKind {
  public:
    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;
    void Draw() override { DrawColumnCell(); }
    void Animate(float frameDelta) override { AnimateEightCells(frameDelta); }

    float moveAngle = 0.0f;
};
