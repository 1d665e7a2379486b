// The plain bullet: straight along its heading at its speed. The small and
// middle bullets, the chips and the invisible moving hit object differ only
// in their look, so these classes are this one with a Look:
//   CEnemyShot (Look::Small), CEnemyMiddleShot (Look::Middle),
//   CEnemyChipShot (Look::Chip, Look::ChipB), CMoveHitObject (Look::MoveHitObject).
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemyShot : public CEnemyBullet {
  public:
    CEnemyShot(CShooting* owner, Look look, int x, int y, int speed, float angle, int colour);

    void Move(float frameDelta) override { MoveStraight(angle, frameDelta); }
};
