// Stops higher than CEnemy17, rests a whole second, and fires a fan of
// middle bullets at the player whose shape its sheet row picks (kinds 75, 76).
#pragma once

#include "enemy/kinds/CEnemy17.h"

class CEnemyEX1 : public CEnemy17 {
  public:
    using CEnemy17::CEnemy17;

  protected:
    float StopLine() const override;
    float RestTime() const override;
    void Volley() override;
};
