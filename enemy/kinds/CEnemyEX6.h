// Flies along its heading and fires two doubled eight-way rings, one aimed
// arm each, a second apart (kinds 84, 85).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemyEX6 : public CEnemyKind {
  public:
    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;

    int volleysLeft = 0;
    float moveAngle = 0.0f;
};
