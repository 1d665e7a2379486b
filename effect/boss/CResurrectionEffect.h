// A ring that shrinks onto a point while it brightens: something coming back.
#pragma once

#include "effect/CEffect.h"

class CResurrectionEffect : public CEffect {
  public:
    static constexpr int kCell = 128;

    // Centred on (x, y); `fade` starts at `alpha`.
    CResurrectionEffect(CShooting* owner, int image, float x, float y, float scale, float angle,
                        float alpha);

    void Update(float frameDelta) override;
    void Draw() override;

    float scale;
    float fade;
    float angle;
};
