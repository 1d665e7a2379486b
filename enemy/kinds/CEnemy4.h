// Flies straight along the heading it was given and fires one aimed volley
// after its interval (kinds 7, 8, 29, 70).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemy4 : public CEnemyKind {
  public:
    // Layers along the aim, layers of aimed pairs, or nothing (more) to fire.
    enum Pattern { AimedLayers = 0, AimedPairs = 1, Spent = 10 };

    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;

    float shotInterval = 0.0f;
    int pattern = AimedLayers;
    float moveAngle = 0.0f;
};
