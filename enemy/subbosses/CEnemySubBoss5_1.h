// The left half of stage 5's sub-boss pair (kind 55): standing, it sends out
// spiral rings that turn one way and then the other; then it crosses to the
// left side and fires aimed five-way fans of chips.
#pragma once

#include "enemy/subbosses/CEnemySubBoss5.h"

class CEnemySubBoss5_1 : public CEnemySubBoss5 {
  public:
    using CEnemySubBoss5::CEnemySubBoss5;

    int turn = 1;
    float ringAngle = 0.0f;

  protected:
    void Stand(float frameDelta) override;
    void EndStanding() override;
    bool Cross(float frameDelta) override;
    void Flank(float frameDelta) override;
};
