// A bullet that homes on the ship by a small turn each frame until it comes
// close, speeding up as it goes. A ship that is out of lives, blinking or
// bombing when the bullet looks is given up for good.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemyGuidedShot : public CEnemyBullet {
  public:
    // `speed` holds `accel`, the speed gained a second.
    CEnemyGuidedShot(CShooting* owner, int x, int y, int accel, float angle, int colour);

    void Move(float frameDelta) override;
    bool CheckOut() override;

    // The target is the ship, looked up through the scene each frame so that
    // nothing is left pointing at one that has gone; false once given up.
    bool hasTarget = true;
    float currentSpeed;
    bool homing = true;

  protected:
    // While homing on a target: one turn of `rate` radians toward the ship (not
    // scaled by the frame time); with `closeCut`, homing ends once the ship is near.
    void Home(float rate, bool closeCut);
    void SpeedUpBelow(float limit, float frameDelta);
};
