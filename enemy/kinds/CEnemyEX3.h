// Swings out sideways and back to falling straight, firing a few aimed
// three-way chip volleys (kinds 79, 80). Its step is the base's subState.
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemyEX3 : public CEnemyKind {
  public:
    enum Step { SwingingOut = 0, SwingingBack = 1, Falling = 2 };

    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;

    int shotCount = 0;
    int shotLimit = 0;
    int driftX = 1;
    float turnRate = 0.0f;
    float moveAngle = 0.0f;
    float shotInterval = 0.0f;
};
