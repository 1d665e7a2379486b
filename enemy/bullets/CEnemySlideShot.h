// A bullet that the boss's signal slows to its second speed, faint and
// harmless; when the signal ends it speeds on, brightening, and hurts again
// once it is fully bright.
#pragma once

#include "enemy/bullets/CEnemySlidingShot.h"

class CEnemySlideShot : public CEnemySlidingShot {
  public:
    enum State { Flying = 0, Sliding = 1, Brightening = 2, SlidingAgain = 3, Bright = 4 };

    CEnemySlideShot(CShooting* owner, int x, int y, int speed, float angle, int altSpeed);

    void Move(float frameDelta) override;
    void Signal(int code) override;
    void Draw() override { DrawTurned(BlendMode::Alpha, static_cast<int>(fade), angle); }

    int altSpeed;
    int state = Flying;
};
