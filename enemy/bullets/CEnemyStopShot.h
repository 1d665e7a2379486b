// A mine: it waits where it was laid, fires its volley (aimed, scattered or a
// single bullet) and then plays its burst. Touching it does not remove it.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemyStopShot : public CEnemyBullet {
  public:
    enum Mode { Aimed = 0, Scattered = 1, Single = 2, Bursting = 3 };

    // Fires after `waitTime` s; the volley's i-th bullet flies at `speed` - i * `speedStep`.
    CEnemyStopShot(CShooting* owner, int x, int y, int speed, int speedStep, float angle,
                   float waitTime, int mode, int colour);

    void Move(float frameDelta) override;
    // The turning mine, or the burst's cell once it has fired.
    void Draw() override;

    int volleys;
    int burstImage;
    float timer = 0.0f;
    float waitTime;
    int mode;
    int speedStep;
    int colour;

  private:
    void Fire();
    // The next cell of the burst; past the last one the mine is gone.
    void AdvanceBurst();
};
