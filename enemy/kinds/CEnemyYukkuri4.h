// A sprite that only flies along its heading, animating, and never fires
// (CEnemyYukkuri4, kinds 94, 95; CEnemyYukkuri7, kinds 100-103, is the same).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemyYukkuri4 : public CEnemyKind {
  public:
    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;

    float moveAngle = 0.0f;
};

class CEnemyYukkuri7 : public CEnemyYukkuri4 {
  public:
    using CEnemyYukkuri4::CEnemyYukkuri4;
};
