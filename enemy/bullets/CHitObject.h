// An invisible box that hurts the player for a twentieth of a second where
// it was placed.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CHitObject : public CEnemyBullet {
  public:
    static constexpr float kLifetime = 0.05f;

    CHitObject(CShooting* owner, int x, int y);

    void Move(float frameDelta) override;

    float timer = 0.0f;
};
