// Stands, dashes at the player, stands again; every third dash is a fast one
// that goes away from the player half the time. It fires on its own timer
// whether it stands or dashes (kinds 28, 73; CEnemyYukkuri6, kinds 98, 99, is
// the same enemy in another sprite).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemy11 : public CEnemyKind {
  public:
    enum Phase { Standing = 0, Dashing = 1, FastDashing = 2 };

    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;

    float shotInterval = 0.0f;
    int phase = Standing;
    float moveAngle = 0.0f;
    int dashCount = -1;
    int ring = 0;

  private:
    void Fire();
};

class CEnemyYukkuri6 : public CEnemy11 {
  public:
    using CEnemy11::CEnemy11;
};
