// A smoke wisp of the frost rabbit's card 13: it fades in at a corner of the
// field and circles it from corner to corner, one way or the other, throwing
// brake shots round its turning aim. It cannot be hurt; the card's end
// clears it with the field.
#pragma once

#include "enemy/CEnemy.h"

class CBossCF1Enemy : public CEnemy {
  public:
    enum State {
        FadingIn = 0,
        ToBottomSide = 1,
        ToBottomCorner = 2,
        ToTopSide = 3,
        ToTopCorner = 4
    };

    // Top-left (x, y); `direction` +1 circles clockwise, -1 the other way, from `startState`.
    CBossCF1Enemy(CShooting* owner, int image, int x, int y, int direction, int startState,
                  int index);

    void Update(float frameDelta) override;
    void Animate(float frameDelta) override;
    void Draw() override;

    int direction;
    int startState;
    int state = FadingIn;
    float spinAngle;
    float shotTimer = 0.0f;
    int shots = 0;

  private:
    // The corner it heads for from `fromState`.
    void TargetCorner(int fromState);
};
