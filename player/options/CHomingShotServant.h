// The second ship's option: guided shots that chase the nearest enemy, and
// needles straight up while the ship stands still.
#pragma once

#include "player/options/CShotServant.h"

class CHomingShotServant : public CShotServant {
  public:
    CHomingShotServant(CShooting* owner, int image, int offsetX, int offsetY, int side);

    void Track(float frameDelta, int ax, int ay, int divisor, int shipMoving) override;
    void FireLevel(int level, float frameDelta) override;

    // Non-zero while the ship has moved lately; needles only fire at 0.
    int moving = 1;

  private:
    void FireGuided(float offset, int damage);
    void FireNeedle(int damage);
};
