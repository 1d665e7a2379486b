// The spinning ring of a spell-card declaration: it grows without end and
// fades once it has passed twice its target size.
#pragma once

#include "effect/CEffect.h"

class CBombUseEffect : public CEffect {
  public:
    enum State { Growing = 0, Fading = 1 };
    static constexpr int kCell = 128;

    // Centred on (x, y).
    CBombUseEffect(CShooting* owner, int image, float x, float y);

    void Update(float frameDelta) override;
    void Draw() override;

    float angle = 0.0f;
    float size = 0.0f;
    float targetSize = 0.0f;
    float spinRate = 1.0f;
    float growth = 500.0f;
    int spinSign = 1;
    int state = Growing;
};
