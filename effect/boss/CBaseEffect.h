// The third boss's platform: it slides down to its place and stays. The
// boss only looks at it; the effect list owns it.
#pragma once

#include "effect/CEffect.h"

class CBaseEffect : public CEffect {
  public:
    static constexpr int kWidth = 336;
    static constexpr int kHeight = 116;

    // (x, y) is the top-left.
    CBaseEffect(CShooting* owner, int image, float x, float y);

    void Update(float frameDelta) override;
    void Draw() override;
};
