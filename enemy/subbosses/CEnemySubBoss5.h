// Stage 5's sub-boss pair (kind 55) shares one script: both come down and
// stand firing for ten seconds, scatter items, cross to a side of the field
// and light their circle, fire from there for fifteen seconds more and leave
// upward. Each half fires its own volleys (CEnemySubBoss5_1, CEnemySubBoss5_2).
#pragma once

#include "enemy/subbosses/CEnemySubBoss.h"

class CEnemySubBoss5 : public CEnemySubBoss {
  public:
    enum Phase { Entering = 0, Standing = 1, Crossing = 2, Flanking = 3, Leaving = 4 };

    using CEnemySubBoss::CEnemySubBoss;

    int seconds = 0;
    int phase = Entering;
    float secondTimer = 0.0f;

    bool ShowsCircle() const override { return phase > Standing; }

  protected:
    void Step(float frameDelta) override;

    // One frame of the standing volleys.
    virtual void Stand(float frameDelta) = 0;
    // What it leaves as it sets off across.
    virtual void EndStanding() = 0;
    // One step across; true once at its side.
    virtual bool Cross(float frameDelta) = 0;
    // One frame of the volleys from its side.
    virtual void Flank(float frameDelta) = 0;

  private:
    // True when another second has passed, counted in `seconds`.
    bool CountSecond(float frameDelta);
};
