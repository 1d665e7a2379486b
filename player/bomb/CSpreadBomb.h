// Every ship's bomb: a spinning burst that grows from the ship's centre while
// it drifts up, damaging enemies and turning bullets into points for about
// two seconds, then fading while it still cancels bullets.
#pragma once

#include "player/bomb/BombBurstDraw.h"
#include "player/bomb/CBomb.h"

class CSpreadBomb : public CBomb {
  public:
    enum Phase { Attack = 0, Fading = 1 };

    CSpreadBomb(CShooting* owner, const BombImages& images, int x, int y, int damage);

    void Update(float frameDelta) override;
    void Draw() override;

    // Handles owned by the play scene; the bomb only draws them.
    BombImages images;
    float growth = 1.0f;

  private:
    void StepAttack(float frameDelta);
    void StepFading(float frameDelta);
};
