// The sub-bosses that come straight down to a line and then stand there for
// good, drawn 9 px up and left, firing from their muzzle on a volley timer
// (CEnemySubBoss1, CEnemySubBoss2).
#pragma once

#include "enemy/subbosses/CEnemySubBoss.h"

class CEnemyStandingSubBoss : public CEnemySubBoss {
  public:
    static constexpr int kEntering = 0;

    using CEnemySubBoss::CEnemySubBoss;

    float shotInterval = 0.0f;
    // kEntering, then the class's own phases.
    int phase = kEntering;

  protected:
    void Step(float frameDelta) final;
    Look Appearance() const final { return kRaisedLook; }

    // Once, on coming past the line.
    virtual void Arrive() = 0;
    // One frame of standing.
    virtual void Stand(float frameDelta) = 0;
};
