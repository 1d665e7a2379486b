// Ship type 1: homing options, which fire needles only while the ship keeps still.
#pragma once

#include "player/CJiki.h"

class CJikiNormal : public CJiki {
  public:
    CJikiNormal(CShooting* owner, int optionImage, int shipType);

    void Move(float frameDelta, bool left, bool right, bool up, bool down, int divisor) override;

    // Directions held when last sampled; falls back to 0 at most 0.8 s after the ship stops.
    int moving = 0;
    float movingTimer = 0.0f;

  protected:
    void MoveOptions(float frameDelta) override;
};
