// A faint, harmless bullet until the boss's signal: then it takes its
// second heading and speed and brightens, hurting once fully bright. The
// end of the signal sends it back, faint, along its first heading.
#pragma once

#include "enemy/bullets/CEnemySlidingShot.h"

class CEnemySlideMiddleShot : public CEnemySlidingShot {
  public:
    enum State { Faint = 0, Brightening = 1, Bright = 2 };

    CEnemySlideMiddleShot(CShooting* owner, int x, int y, int speed, float angle, int secondSpeed,
                          float secondAngle, int colour);

    void Move(float frameDelta) override;
    void Signal(int code) override;
    void Draw() override { DrawCell(BlendMode::Alpha, static_cast<int>(fade), image); }

    float angle2;
    int speed2;
    int state = Faint;
};
