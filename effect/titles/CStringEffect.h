// A small text label ("extend", "power up") that floats up while it flashes
// in and out.
#pragma once

#include "effect/CEffect.h"

class CStringEffect : public CEffect {
  public:
    enum State { FadingIn = 0, FadingOut = 1, Finished = 2 };
    static constexpr int kCellWidth = 53;
    static constexpr int kCellHeight = 14;

    // `row` picks the label in the sheet.
    CStringEffect(CShooting* owner, int image, float x, float y, int row);

    void Update(float frameDelta) override;
    void Draw() override;

    float fade = 0.0f;
};
