// The third ship's option: accelerating missiles, and from level 4 a mini
// laser that passes through what it hits.
#pragma once

#include "player/options/CShotServant.h"

class CMissileShotServant : public CShotServant {
  public:
    CMissileShotServant(CShooting* owner, int image, int offsetX, int offsetY, int side);

    void FireLevel(int level, float frameDelta) override;

    float laserTimer = 0.0f;

  private:
    void FireMissile(int fromX, float offset);
    // One missile straight up, or a slightly spread pair, in turn.
    void FireSingleOrPair();
};
