// A stream of bullets from one point, one every `interval`, each slower than
// the one before by `speedStep`, until `shotCount` have gone.
#pragma once

#include "effect/CEffect.h"

class CShotAnyCreateEffect : public CEffect {
  public:
    static constexpr int kCell = 64;

    CShotAnyCreateEffect(CShooting* owner, float x, float y);

    void Update(float frameDelta) override;

    int shotSpeed = 0;
    int speedStep = 0;
    float shotAngle = 0.0f;
    float interval = 0.0f;
    int shotCount = 0;
    int colour = 0;
};
