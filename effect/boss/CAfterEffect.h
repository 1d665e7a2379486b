// An after-image of a dashing boss: one cell of its sheet, fading out.
#pragma once

#include "effect/CEffect.h"

class CAfterEffect : public CEffect {
  public:
    static constexpr int kCell = 96;

    // (x, y) is the top-left; (column, row) the boss's cell.
    CAfterEffect(CShooting* owner, int image, float x, float y, int column, int row);

    void Update(float frameDelta) override;
    void Draw() override;

    float fade = 250.0f;
};
