// A bank of fog that sinks through the field, fading in to its target
// brightness, staying a second and fading out.
#pragma once

#include "effect/CEffect.h"

class CFogEffect : public CEffect {
  public:
    static constexpr int kCell = 160;

    // Centred on (x, y); `alpha` is the brightness it fades in to.
    CFogEffect(CShooting* owner, int image, float x, float y, int targetAlpha, int fadeInRate);

    void Update(float frameDelta) override;
    void Draw() override;

    float fade = 0.0f;
    int fadeInRate;
};
