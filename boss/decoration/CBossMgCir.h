// A magic circle under a boss or a large enemy: it spins and breathes, can
// grow in from nothing, and can be hidden. Its owner moves and draws it.
#pragma once

#include "effect/CEffect.h"

class CBossMgCir : public CEffect {
  public:
    enum Mode { Breathing = 0, GrowingIn = 1, Hidden = 2 };
    static constexpr int kCell = 25;
    static constexpr int kBaseAlpha = 150;

    CBossMgCir(CShooting* owner, int image, float x, float y, float angularSpeed, float baseScale,
               int mode);

    // One step of the spin and of the mode, centred on (cx, cy).
    void Follow(float frameDelta, int cx, int cy);
    // Additive, turned by the spin, at the current scale.
    void Draw() override;

    float spinAngle = 0.0f;
    float scale;
    float baseScale;
    float angularSpeed;
    int baseAlpha = kBaseAlpha;
    int mode;
};
