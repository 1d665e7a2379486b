// Flies in, stands and fires eight layered volleys that sweep round by an
// eighth of a turn each, then leaves diagonally (kinds 3, 4).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemy2 : public CEnemyKind {
  public:
    enum Phase { Entering = 0, Firing = 1, Leaving = 2 };

    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;
    // A new cell every 0.1 s instead of 0.15 s.
    void Animate(float frameDelta) override;

    int shotCount = 0;
    float volleyInterval = 0.0f;
    int phase = Entering;
    int side = 1;
    float moveAngle = 0.0f;
};
