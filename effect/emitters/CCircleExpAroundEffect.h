// A ring that closes around a point and then sows exploding bullets round
// it: two at a time, opposite each other, stepping an eighth of a half turn
// every 0.1 s, before it fades.
#pragma once

#include "effect/CEffect.h"

class CCircleExpAroundEffect : public CEffect {
  public:
    enum State { Closing = 0, Sowing = 1, Fading = 2 };
    static constexpr int kCell = 128;

    // Centred on (x, y); the first pair lies along `baseAngle`.
    CCircleExpAroundEffect(CShooting* owner, int image, float x, float y, float baseAngle);

    void Update(float frameDelta) override;
    void Draw() override;

    float baseAngle;
    float scale = 1.5f;
    int state = Closing;
    float fade = 0.0f;

  private:
    void SowPair();
};
