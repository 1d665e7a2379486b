// A cloud over the field: it fades in, stays a second and fades out, but
// clears fast wherever the player flies into it or a boss sends it away.
#pragma once

#include "effect/CEffect.h"

class CCloudEffect : public CEffect {
  public:
    enum State { FadingIn = 0, Holding = 1, FadingOut = 2, Clearing = 3, Finished = 4 };
    static constexpr int kCell = 160;
    // Squared distance from the player's centre inside which a cloud clears.
    static constexpr int kClearDistanceSquared = 8100;

    // Centred on (x, y).
    CCloudEffect(CShooting* owner, int image, float x, float y);

    void Update(float frameDelta) override;
    // The boss's signal becomes the cloud's state: 3 clears it.
    void Signal(int n) override;
    void Draw() override;

    float fade = 0.0f;
};
