// An exploding bullet: a warning ring shrinks where it lies, then a blast
// swells out of it and fades. Only the swelling blast hurts, and touching
// it does not remove it.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemyExplosionShot : public CEnemyBullet {
  public:
    // The numbers skip 2: the warning ends either way into the blast.
    enum State {
        Warning = 0,
        Shrinking = 1,
        Blasting = 3,
        Swelling = 4,
        Fading = 5,
        Vanishing = 6
    };

    CEnemyExplosionShot(CShooting* owner, int x, int y, int colour);

    void Move(float frameDelta) override;
    // The warning ring alpha-blended, the blast additive, both scaled by `scale`.
    void Draw() override;

    int burstImage;
    int state = Warning;
    float scale;
    float fade = 0.0f;

  private:
    void Blast();
};
