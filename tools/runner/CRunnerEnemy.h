// The headless runner's hand-placed test enemy: it drifts down the field,
// swaying, and now and then fires a bullet at the player.
#pragma once

#include "enemy/CEnemy.h"

class CRunnerEnemy : public CEnemy {
  public:
    CRunnerEnemy(CShooting* owner, int x, int y, int life, int dropKind, int dropCount);

    void Update(float frameDelta) override;

  private:
    float sway = 0.0f;
};

// Places the `index`th test enemy of a runner script; drops cycle through a few kinds so items
// show.
void PlaceRunnerEnemy(CShooting& play, int x, int y, int life, int index);
