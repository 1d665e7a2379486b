// A great turning eye of light that drifts, flares and fades.
#pragma once

#include "effect/CEffect.h"

class CBlueEyeEffect : public CEffect {
  public:
    static constexpr int kCell = 385;

    // Centred on (x, y); it drifts along `heading` and turns by `spinSign`.
    CBlueEyeEffect(CShooting* owner, int image, float x, float y, int speed, float heading,
                   int spinSign);

    void Update(float frameDelta) override;
    void Draw() override;

    float heading;
    float spin;
    float scale = 0.5f;
    float fade = 50.0f;
    int spinSign;
};
