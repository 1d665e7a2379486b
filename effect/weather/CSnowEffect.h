// A snowflake or a leaf of the stage weather: it drifts down turning, fades
// in to its target brightness, stays a moment and fades out. Snow and leaves
// differ only in their numbers, set by their creation operations:
//   CSnowEffect (SpawnSnow, SpawnSnowAlpha), CLeafEffect (SpawnLeaf).
#pragma once

#include "effect/CEffect.h"

class CSnowEffect : public CEffect {
  public:
    static constexpr int kCell = 29;
    static constexpr float kSnowHoldSeconds = 0.5f;
    static constexpr float kLeafHoldSeconds = 1.0f;

    // Centred on (x, y); `alpha` is the brightness it fades in to.
    CSnowEffect(CShooting* owner, int image, float x, float y, int targetAlpha, float holdSeconds);

    void Update(float frameDelta) override;
    void Draw() override;

    float scale = 1.0f;
    float fade = 0.0f;
    float heading = 0.0f;
    float spin = 0.0f;
    int fadeInRate = 200;
    float spinRate = 0.0f;
    float holdSeconds;
};
