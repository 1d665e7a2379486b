// A star on a widening spiral around the point it was fired from.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemyStarCurveShot : public CEnemyBullet {
  public:
    CEnemyStarCurveShot(CShooting* owner, int x, int y, int speed, float angle, int turnRate,
                        int turnSign, int colour);

    void Move(float frameDelta) override;
    bool CheckOut() override;
    void Draw() override { DrawTurned(BlendMode::Alpha, spin); }

    float radius = 0.0f;
    int centreX;
    int centreY;
    int turnRate;
    int turnSign;
    float spin = 0.0f;
};
