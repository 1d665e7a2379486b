// A link of a chain: it glows up where the head laid it, holds for a
// second and fades. It hurts until it has faded below 150.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemyChainShot : public CEnemyBullet {
  public:
    enum State { Glowing = 0, Holding = 1, Fading = 2, Harmless = 3 };

    CEnemyChainShot(CShooting* owner, int x, int y, int speed, float angle);

    // Never moves and never leaves by a box: its fade ends it.
    void Move(float frameDelta) override;
    void Draw() override { DrawTurned(BlendMode::Add, static_cast<int>(fade), angle); }

    float timer = 0.0f;
    int state = Glowing;
    float fade = 0.0f;
};
