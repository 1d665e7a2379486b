// Chases the player, turning toward it every frame, with one aimed layered
// volley if it starts ready to fire (kinds 22, 23 start without it).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemy9 : public CEnemyKind {
  public:
    enum Phase { Armed = 0, Chasing = 1 };

    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;

    float shotInterval = 0.0f;
    int phase = Armed;
    float moveAngle = 0.0f;
};
