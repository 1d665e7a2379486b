// Crosses the field sideways, dropping a pair of middle bullets almost
// straight down on its timer (kinds 106, 107).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemyEX8 : public CEnemyKind {
  public:
    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;

    int side = 1;
};
