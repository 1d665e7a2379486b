// A boss light whose orbit is a flat ellipse tilted by a lag between its
// two axes; it pulses with the cosine of its own angle.
#pragma once

#include "boss/decoration/CBossOption.h"

class CBossOption2 : public CBossOption {
  public:
    // The tilted orbit takes the start angle, speed and radii; the drawing the turn and scale.
    CBossOption2(CShooting* owner, int image, float x, float y, const Orbit& orbit);

    void Follow(float frameDelta, int cx, int cy) override;

    float orbitAngle2;
    float angularSpeed2;
    int radiusX2;
    int radiusY2;
    int baseAlpha2 = kBaseAlpha;
};
