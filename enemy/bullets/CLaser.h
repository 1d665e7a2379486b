// A vertical laser hanging below its point: it charges faintly, opens in
// three quick cells, holds, then fades. While bright it hurts through a
// column of short-lived hit objects laid along the beam every 0.1 s.
// CLaser2 adds a charge glow at its point.
#pragma once

#include "enemy/CJikiShot.h"
#include "play/CollisionGeometry.h"

class CLaser : public CJikiShot {
  public:
    enum State { Charging = 0, Opening = 1, Widening = 2, Holding = 3, Fading = 4 };

    // After `delay` s it opens, holds for `hold` s, then fades at `fadeRate` alpha a second.
    CLaser(CShooting* owner, int x, int y, float delay, float hold, int fadeRate);

    void Move(float frameDelta) override;
    // The beam cell, then the orb at its top.
    void Draw() override;
    // The column the opened beam's hit objects cover.
    collision::Box HitColumn() const;

    int orbImage;
    float timer = 0.0f;
    int state = Charging;
    float hitTimer;
    float delay;
    float hold;
    int fadeRate;

  private:
    void Step(float frameDelta);
    // Past `limit` in the current state: the timer restarts for the next one.
    bool StateTimePassed(float frameDelta, float limit);
    void LayHitColumn();
};
