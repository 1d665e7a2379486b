// A sinking point that lays four rows of puchi, one after another.
#pragma once

#include "effect/CEffect.h"

class CSerialPuchiShotEffect : public CEffect {
  public:
    CSerialPuchiShotEffect(CShooting* owner, float x, float y);

    void Update(float frameDelta) override;

    // The next row to lay.
    int state = 0;
};
