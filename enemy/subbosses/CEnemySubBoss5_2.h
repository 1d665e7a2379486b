// The right half of stage 5's sub-boss pair (kind 55): a close, scattered
// stream of chips aimed at the player, first from the middle, then from the
// right side it crosses to.
#pragma once

#include "enemy/subbosses/CEnemySubBoss5.h"

class CEnemySubBoss5_2 : public CEnemySubBoss5 {
  public:
    using CEnemySubBoss5::CEnemySubBoss5;

    // The stream's chips change colour one to the next.
    int colourSign = 1;

  protected:
    void Stand(float frameDelta) override;
    void EndStanding() override;
    bool Cross(float frameDelta) override;
    void Flank(float frameDelta) override;

  private:
    // One chip of the stream from (fromX, fromY), scattered up to `scatter` degrees from the aim.
    void StreamChip(int fromX, int fromY, float aim, int scatter, int colour);
};
