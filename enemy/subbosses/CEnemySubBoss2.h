// Stage 2's sub-boss: comes down, waits a second and stands for good, firing
// bursts of weaving aimed bullets with short silences between (kind 51).
#pragma once

#include "enemy/subbosses/CEnemySubBoss.h"

class CEnemySubBoss2 : public CEnemySubBoss {
  public:
    enum Phase { Entering = 0, Settling = 1, Standing = 2 };

    using CEnemySubBoss::CEnemySubBoss;

    int shotCount = 0;
    float shotInterval = 0.0f;
    int phase = Entering;

  protected:
    void Step(float frameDelta) override;
    Look Appearance() const override { return kRaisedLook; }

  private:
    void Tick();
};
