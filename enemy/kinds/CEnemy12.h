// A large enemy that flies down firing a quick string of aimed middle-bullet
// volleys, each faster than the one before (kind 30).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemy12 : public CEnemyKind {
  public:
    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;
    // A 50 x 50 cell drawn 9 px up and left, whatever the cell size it was given.
    void Draw() override;

    int shotCount = 0;
    int shotLimit = 0;
    float shotInterval = 0.0f;
    float moveAngle = 0.0f;
};
