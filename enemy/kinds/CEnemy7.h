// Flies down to the lower field, stands a moment, fires one aimed layered
// volley and climbs away up and to its side (kinds 12, 13).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemy7 : public CEnemyKind {
  public:
    enum Phase { Entering = 0, Standing = 1, Leaving = 2 };

    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;

    int phase = Entering;
    int side = 1;
    float moveAngle = 0.0f;
};
