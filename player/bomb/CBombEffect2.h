// A follow-up burst of a bomb: it grows and fades on its own, and keeps
// damaging and cancelling around itself while the bomb is still running.
#pragma once

#include "effect/CEffect.h"
#include "player/bomb/BombBurstDraw.h"

class CBombEffect2 : public CEffect {
  public:
    CBombEffect2(CShooting* owner, const BombImages& images, int x, int y, float growth,
                 int damage);

    void Update(float frameDelta) override;
    void Draw() override;

    // Handles owned by the play scene; the burst only draws them.
    BombImages images;
    float scale;
    float growth;
    float fade;
    float angle = 0.0f;
    int damage;
    float slowTimer = 0.0f;
};
