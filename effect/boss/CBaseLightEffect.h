// A flickering light that runs sideways across the field until it leaves it.
#pragma once

#include "effect/CEffect.h"

class CBaseLightEffect : public CEffect {
  public:
    static constexpr int kCell = 32;

    // (x, y) is the top-left; `direction` +1 runs right, -1 left.
    CBaseLightEffect(CShooting* owner, int image, float x, float y, int speed, int direction);

    void Update(float frameDelta) override;
    void Draw() override;

    int direction;
};
