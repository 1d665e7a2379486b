// A guide line showing where two spears of light will fly: after a second it
// throws one, trails it with moving hit objects, throws the second with its
// own trail, then fades. An effect (in `bulletEffects`), so it never collides.
#pragma once

#include "effect/CEffect.h"

class CLaserWebEffect : public CEffect {
  public:
    enum State { Aiming = 0, FirstSpear = 1, SecondSpear = 2, Fading = 3 };

    CLaserWebEffect(CShooting* owner, int x, int y, float angle);

    void Update(float frameDelta) override;
    // The guide line, additive, turned about its pivot.
    void Draw() override;

    float angle;
    int state = Aiming;
    int pivotX = 1;
    int pivotY = 16;
    float subTimer = 0.0f;
    int count = 0;

  private:
    void Throw();
    // One moving hit object every few hundredths of a second; true when one went.
    bool TrailStep(float frameDelta);
    void Enter(State newState);
};
