// A ring sphere whose radius breathes 50 px either side of its base radius
// while the ring flies on.
#pragma once

#include "enemy/bullets/CEnemyRotShot.h"

class CEnemyRotShot2 : public CEnemyRotShot {
  public:
    CEnemyRotShot2(CShooting* owner, int x, int y, int speed, float heading, int radius,
                   int radialSpeed, int angularSpeed, float phase, int colour);

    void Move(float frameDelta) override;

    // Starts half a turn in, so the ring first draws in.
    float wobble = 3.14f;
    int baseRadius;
};
