// Flies down, slows and turns toward the player twice, and fires a few aimed
// bullets on its timer (kinds 0-2 and 35); CEnemyYukkuri1 (kinds 88, 89) is
// its sprite variant, whose turns aim from its top-left corner.
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemy1 : public CEnemyKind {
  public:
    enum Phase { Entering = 0, Turning = 1, Cruising = 2 };

    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;

    int shotCount = 0;
    int shotLimit = 0;
    float shotInterval = 0.0f;
    int phase = Entering;
    float moveAngle = 0.0f;

  protected:
    // Where the turns of the flight path aim from.
    virtual float TurnAim() const { return Aim(); }
};

class CEnemyYukkuri1 : public CEnemy1 {
  public:
    using CEnemy1::CEnemy1;

  protected:
    float TurnAim() const override;
};
