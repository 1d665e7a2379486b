// Ship type 2: missile options; standing still with the shot quiet gathers every item.
#pragma once

#include "player/CJiki.h"

class CJikiExtra : public CJiki {
  public:
    CJikiExtra(CShooting* owner, int optionImage, int shipType);

    void Move(float frameDelta, bool left, bool right, bool up, bool down, int divisor) override;
};
