// The loop flyer with a short third-of-a-turn loop and a five-armed star of
// chip bullets, one arm aimed (kinds 77, 78).
#pragma once

#include "enemy/kinds/CEnemy10.h"

class CEnemyEX2 : public CEnemy10 {
  public:
    using CEnemy10::CEnemy10;

    void Draw() override { DrawSpinning(spin); }

  protected:
    float TurnLimit() const override;
    void Volley(float aim) override;
};
