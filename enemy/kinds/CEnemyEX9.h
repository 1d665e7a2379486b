// Comes down, stands firing six bullets straight down in quick succession,
// each faster than the last, rests and sinks on (kind 108). CEnemyEX10
// (kind 109) fires its six on six consecutive frames, scattered.
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemyEX9 : public CEnemyKind {
  public:
    enum Phase { Entering = 0, Firing = 1, Resting = 2, Leaving = 3 };

    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;

    int shotCount = 0;
    int phase = Entering;

  protected:
    // One frame of the firing phase.
    virtual void Fire(float frameDelta);
    // Counts a shot; after the sixth the firing ends.
    void CountShot();
};

class CEnemyEX10 : public CEnemyEX9 {
  public:
    using CEnemyEX9::CEnemyEX9;

  protected:
    void Fire(float frameDelta) override;
};
