// The fourth ship's side shot: climbs straight up, weaving about its start column.
#pragma once

#include "player/shots/CStraightShot.h"

class CFrontSpinShot : public CStraightShot {
  public:
    CFrontSpinShot(CShooting* owner, int image, int x, int y, HitRect hitRect);

    void Move(float frameDelta) override;

    int baseX;
    int baseY;
    float phase = 0.0f;
};
