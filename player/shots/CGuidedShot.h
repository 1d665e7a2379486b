// The second ship's option shot: flies straight at the enemy nearest to where
// it was fired, and keeps its last heading once that enemy is gone.
#pragma once

#include "enemy/CEnemy.h"
#include "player/shots/CStraightShot.h"

class CGuidedShot : public CStraightShot {
  public:
    CGuidedShot(CShooting* owner, int image, int x, int y, HitRect hitRect, float heading,
                CEnemy* target);

    void Move(float frameDelta) override;
    bool CheckOut() override;

    ObjectRef<CEnemy> target;
};
