// A wing of light that spreads from a boss: it grows fast, then slower while
// it fades, for thirty cells of 0.05 s.
#pragma once

#include "effect/CEffect.h"

class CWingEffect : public CEffect {
  public:
    static constexpr int kCell = 200;

    // Centred on (x, y), turned by `angle`.
    CWingEffect(CShooting* owner, int image, float x, float y, float growth, float angle);

    void Update(float frameDelta) override;
    void Draw() override;

    float angle;
    float scale = 0.3f;
    float growth;
};
