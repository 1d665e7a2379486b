// The fourth ship's option: the wide fans, but of shots that curve inward
// for longer the further out they start; an animated unit that only slides
// sideways while slow.
#pragma once

#include "player/options/CWideShotServant.h"

class CCurveShotServant : public CWideShotServant {
  public:
    static constexpr int kFrameCell = 32;

    CCurveShotServant(CShooting* owner, int image, int offsetX, int offsetY, int side);

    void Draw() override;
    void Follow(float frameDelta, int ax, int ay, int divisor) override;

    float frameTimer = 0.0f;
    int frame = 0;

  protected:
    void FireFanShot(int fromX, int fromY, int index, float heading) override;
};
