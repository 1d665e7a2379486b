// The stage's name at play start: its pieces slide apart while it fades in,
// holds a second and fades out again, one fixed step per frame.
#pragma once

#include "effect/CEffect.h"

class CStageTitleEffect : public CEffect {
  public:
    enum State { FadingIn = 0, Holding = 1, FadingOut = 2, Finished = 3 };

    CStageTitleEffect(CShooting* owner, int image, float x, float y);

    void Update(float frameDelta) override;
    void Draw() override;

    int slide = 0;
};
