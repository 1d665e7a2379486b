// The music title: one line of the title sheet that fades like the stage
// title while it slides left.
#pragma once

#include "effect/titles/CStageTitleEffect.h"

class CStageMscTitleEffect : public CStageTitleEffect {
  public:
    // `row` 0 is the stage track, 1 the boss track.
    CStageMscTitleEffect(CShooting* owner, int image, float x, float y, int row);

    void Draw() override;
};
