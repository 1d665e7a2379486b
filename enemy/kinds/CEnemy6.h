// Alternates half a second down and half a second sideways toward the
// player's side, with a still half second between, dropping one accelerating
// bullet at each stop (kinds 10, 11).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemy6 : public CEnemyKind {
  public:
    enum Axis { Down = 0, Sideways = 1 };
    enum Phase { Moving = 0, Standing = 1 };

    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;

    int axis = Down;
    int phase = Moving;
    int side = 1;
};
