// An invisible point drifting sideways that sheds icy shards straight down,
// two at a time, one pair every `interval`, until it has shed 60 pairs or
// drifted out of its box.
#pragma once

#include "effect/CEffect.h"

class CIceShotCreateEffect : public CEffect {
  public:
    static constexpr int kCell = 64;

    // Drifts at `driftSpeed` px/s, right for `direction` 1 and left for -1.
    CIceShotCreateEffect(CShooting* owner, float x, float y, int driftSpeed, float interval,
                         int direction);

    void Update(float frameDelta) override;

    int driftSpeed;
    float interval;
    int direction;
};
