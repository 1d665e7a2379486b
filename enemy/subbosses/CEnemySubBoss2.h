// Stage 2's sub-boss: comes down, waits a second and stands for good, firing
// bursts of weaving aimed bullets with short silences between (kind 51).
#pragma once

#include "enemy/subbosses/CEnemyStandingSubBoss.h"

class CEnemySubBoss2 : public CEnemyStandingSubBoss {
  public:
    enum Phase { Entering = kEntering, Settling = 1, Standing = 2 };

    using CEnemyStandingSubBoss::CEnemyStandingSubBoss;

    int shotCount = 0;

  protected:
    void Arrive() override { phase = Settling; }
    void Stand(float frameDelta) override;

  private:
    void Tick();
};
