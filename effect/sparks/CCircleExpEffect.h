// A ring that bursts outward and fades, for boss destruction.
#pragma once

#include "effect/CEffect.h"

class CCircleExpEffect : public CEffect {
  public:
    static constexpr int kCell = 128;

    // Centred on (x, y).
    CCircleExpEffect(CShooting* owner, int image, float x, float y, float scale, int alpha);

    void Update(float frameDelta) override;
    void Draw() override;

    float scale;
};
