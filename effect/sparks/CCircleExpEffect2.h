// A ring of light that swells slowly for two seconds, then bursts and fades:
// the entrance of a boss.
#pragma once

#include "effect/CEffect.h"

class CCircleExpEffect2 : public CEffect {
  public:
    enum State { Swelling = 0, Bursting = 1 };
    static constexpr int kCell = 128;

    // Centred on (x, y).
    CCircleExpEffect2(CShooting* owner, int image, float x, float y);

    void Update(float frameDelta) override;
    void Draw() override;

    float scale = 0.0f;
    int state = Swelling;
    float fade = 250.0f;
};
