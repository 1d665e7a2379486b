// One of the six sparks that spiral out of the player when it loses a life.
#pragma once

#include "effect/CEffect.h"

class CGetDmgEffect : public CEffect {
  public:
    static constexpr int kCell = 32;

    // Starts at the centre (x, y) and leaves it along `angle`.
    CGetDmgEffect(CShooting* owner, int image, int centreX, int centreY, float angle);

    void Update(float frameDelta) override;
    void Draw() override;

    float radius = 0.0f;
    float angle;
    float angularSpeed = 5.0f;
    int radialSpeed = 500;
    int centreX;
    int centreY;
};
