// The boss portrait of a spell-card declaration: it rises and fades in,
// holds a moment, then swells while it fades out.
#pragma once

#include "effect/CEffect.h"

class CCutInEffect : public CEffect {
  public:
    enum State { Rising = 0, Holding = 1, Leaving = 2 };
    static constexpr HitRect kPortraitRect{0, 0, 256, 640};

    CCutInEffect(CShooting* owner, int image, float x, float y);

    void Update(float frameDelta) override;
    void Draw() override;

    int state = Rising;
    float offsetY = 100.0f;
    float scale = 1.0f;
};
