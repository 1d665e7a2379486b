// A turning glow that flares up, holds a second in ten steps and fades.
#pragma once

#include "effect/CEffect.h"

class CResurrectionEffect2 : public CEffect {
  public:
    enum State { FadingIn = 0, Holding = 1, FadingOut = 2, Finished = 3 };
    static constexpr int kCell = 128;

    // Centred on (x, y); `fade` starts at `alpha`.
    CResurrectionEffect2(CShooting* owner, int image, float x, float y, float scale, float angle,
                         float alpha);

    void Update(float frameDelta) override;
    void Draw() override;

    float scale;
    float fade;
    float angle;
    int state = FadingIn;
};
