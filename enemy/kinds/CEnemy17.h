// Flies down to its stop line, fires one ring volley, rests and climbs back
// up and away (kinds 69, 104, 105). CEnemyEX1 flies the same path with its
// own stop line, rest and volley.
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemy17 : public CEnemyKind {
  public:
    enum Phase { Entering = 0, Aiming = 1, Resting = 2, Leaving = 3 };

    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;

    int phase = Entering;

  protected:
    // Where it stops, and how long it rests after its volley.
    virtual float StopLine() const;
    virtual float RestTime() const;
    // The volley fired once it has stopped.
    virtual void Volley();
};
