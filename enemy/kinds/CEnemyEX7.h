// The loop flyer that sprays bullets while it turns half a loop, slowing from
// its spawn speed down to a crawl (kinds 86, 87).
#pragma once

#include "enemy/kinds/CEnemy10.h"

class CEnemyEX7 : public CEnemy10 {
  public:
    // After the loop: slowing down, then crawling on at the lowest speed.
    enum LatePhase { Slowing = 2, Crawling = 3 };

    using CEnemy10::CEnemy10;

    void Update(float frameDelta) override;
    void Draw() override { DrawSpinning(spin); }

    float baseSpeed = 0.0f;

  protected:
    float TurnLimit() const override;
};
