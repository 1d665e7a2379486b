// A glowing shard that brakes to a stop (or, started waiting, flies for
// 1.5 s) and then turns to ice: it takes the ice image and a smaller box,
// turns to fall almost straight down and speeds up to its limit.
#pragma once

#include "enemy/bullets/CEnemyIceShot.h"

class CEnemyIceChgShot : public CEnemyIceShot {
  public:
    enum State { Braking = 0, Falling = 1, Waiting = 2, Fallen = 3 };

    CEnemyIceChgShot(CShooting* owner, int x, int y, float startSpeed, float limit, float angle,
                     int firstState, int change);

    bool CheckOut() override;
    void Draw() override { DrawTurned(blendMode, angle); }

    float timer = 0.0f;
    int iceImage;
    BlendMode blendMode = BlendMode::Add;

  protected:
    void Step(float frameDelta) override;

  private:
    void TurnToIce();
};
