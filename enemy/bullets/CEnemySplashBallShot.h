// A ball that flies until it reaches the edge of the field, then stays there
// and splashes: a handful of falling fragments a frame for a few frames.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemySplashBallShot : public CEnemyBullet {
  public:
    enum State { Flying = 0, Splashing = 1 };

    CEnemySplashBallShot(CShooting* owner, int x, int y, int speed, float angle, int maxFallBase,
                         int bursts);

    void Move(float frameDelta) override;
    // Leaving its box starts the splash instead of removing the ball.
    bool CheckOut() override;

    int state = Flying;
    int burstCount = 0;
    int bursts;
    int maxFallBase;

  private:
    void Splash();
};
