// A mote of light that flies in towards a charging boss and fades on the way.
#pragma once

#include "effect/CEffect.h"

class CChargeEffect : public CEffect {
  public:
    // Centred on (x, y), flying along `heading`.
    CChargeEffect(CShooting* owner, int image, int cell, float x, float y, float heading);

    void Update(float frameDelta) override;
    void Draw() override;

    int fadeRate = 0;
    float heading;
    float spinRate = 0.0f;
    float spin = 0.0f;
    // 1: the mote turns as it flies.
    int spins = 0;
    BlendMode blendMode = BlendMode::Add;
};
