// The first ship's option: fans of wide shots that alternate between two
// patterns, widening with the option level.
#pragma once

#include "player/options/CShotServant.h"

class CWideShotServant : public CShotServant {
  public:
    CWideShotServant(CShooting* owner, int image, int offsetX, int offsetY, int side);

    void FireLevel(int level, float frameDelta) override;

  protected:
    // Shot `index` of a fan, fired from (fromX, fromY) along `heading`.
    virtual void FireFanShot(int fromX, int fromY, int index, float heading);
};
