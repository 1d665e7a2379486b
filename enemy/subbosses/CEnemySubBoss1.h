// Stage 1's sub-boss: comes down and stands for good, firing aimed fans in a
// cycle of three, three ways, four ways and a slow four-way split (kind 50).
#pragma once

#include "enemy/subbosses/CEnemyStandingSubBoss.h"

class CEnemySubBoss1 : public CEnemyStandingSubBoss {
  public:
    enum Phase { Entering = kEntering, Standing = 1 };

    using CEnemyStandingSubBoss::CEnemyStandingSubBoss;

    int cycle = 0;

  protected:
    void Arrive() override;
    void Stand(float frameDelta) override;
};
