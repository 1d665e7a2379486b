// Ship type 0: the fastest ship, with wide fans; it never loses a shot level.
#pragma once

#include "player/CJiki.h"

class CJikiWide : public CJiki {
  public:
    CJikiWide(CShooting* owner, int optionImage, int shipType);

    void LosePower() override;
    void AddPower(int n) override;
};
