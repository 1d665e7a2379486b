// The fourth ship's option shot: turns for `curveTime` seconds, then flies straight.
#pragma once

#include "player/shots/CStraightShot.h"

class CFrontCurveShot : public CStraightShot {
  public:
    CFrontCurveShot(CShooting* owner, int image, int x, int y, HitRect hitRect, float heading,
                    float curveTime, int curveSign);

    void Move(float frameDelta) override;

    float curveTime;
    float curveTimer = 0.0f;
    int curveDone = 0;
    int curveSign;
};
