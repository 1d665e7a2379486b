// A light that orbits its boss on an ellipse and pulses as it goes round.
// The boss owns it, moves it after its phase and draws it after itself; it
// is in no effect list.
#pragma once

#include "effect/CEffect.h"

class CBossOption : public CEffect {
  public:
    // How one light goes round.
    struct Orbit {
        float angularSpeed;
        float scale;
        float startAngle;
        // Also the light's fixed drawing turn.
        float phaseOffset;
        int radiusX;
        int radiusY;
    };
    static constexpr int kCell = 25;
    // The lights' picture among the play images.
    static constexpr int kImage = 56;
    static constexpr int kBaseAlpha = 150;

    // At (x, y), the boss centre, with alpha and base alpha 150.
    CBossOption(CShooting* owner, int image, float x, float y, const Orbit& orbit);

    // One step round the boss centre (cx, cy).
    virtual void Follow(float frameDelta, int cx, int cy);
    // Additive, turned by `phaseOffset`, at `scale`.
    void Draw() override;

    float orbitAngle;
    float phaseOffset;
    float scale;
    float angularSpeed;
    int radiusX;
    int radiusY;
    int baseAlpha = kBaseAlpha;
};
