// The little spark a grazed bullet throws off: it flies off at a random
// heading while it fades.
#pragma once

#include "effect/CEffect.h"

class CGrazeEffect : public CEffect {
  public:
    static constexpr int kCell = 8;

    // (x, y) is the top-left; `colour` is the cell column.
    CGrazeEffect(CShooting* owner, int image, float x, float y, int colour, float heading);

    void Update(float frameDelta) override;
    void Draw() override;

    float heading;
    float fade = 160.0f;
};
