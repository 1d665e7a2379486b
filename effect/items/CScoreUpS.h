// The small point item a cancelled bullet leaves: it is born homing and keeps
// homing while the player can be steered, whatever the player's power.
#pragma once

#include "effect/CItemBase.h"

class CScoreUpS : public CItemBase {
  public:
    CScoreUpS(CShooting* owner, float x, float y);

    void Move(float frameDelta) override;
};
