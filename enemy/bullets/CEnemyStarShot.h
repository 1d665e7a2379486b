// A spinning star flying straight; it may stray further to the sides than
// other bullets before it is removed.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemyStarShot : public CEnemyBullet {
  public:
    // `look` is the small or the big star.
    CEnemyStarShot(CShooting* owner, Look look, int x, int y, int speed, float angle, int colour,
                   BlendMode blendMode);

    void Move(float frameDelta) override;
    bool CheckOut() override;
    void Draw() override { DrawTurned(blendMode, spin); }

    float spin = 0.0f;
    BlendMode blendMode;
};
