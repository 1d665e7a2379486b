// Dashes at the player in short bursts, stopping between them; with `burst`
// it drops five bullets almost straight down at every stop (kinds 9, 36;
// CEnemyYukkuri2, kinds 90, 91, is the same enemy in another sprite).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemy5 : public CEnemyKind {
  public:
    enum Phase { Waiting = 0, Dashing = 1, Stopped = 2 };

    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;

    int shotCount = 0;
    int phase = Waiting;
    float moveAngle = 0.0f;
    int burst = 0;
};

class CEnemyYukkuri2 : public CEnemy5 {
  public:
    using CEnemy5::CEnemy5;
};
