// Six dots that close in on a point; when they meet, the point fires its
// volley of bullets (by `type`) and the effect ends.
#pragma once

#include "effect/CEffect.h"

class CPuchiShotEffect : public CEffect {
  public:
    static constexpr int kTypeCount = 8;
    static constexpr int kCell = 10;

    // Centred on (x, y); `mode` is the game mode, which scales the aimed volley of type 0.
    CPuchiShotEffect(CShooting* owner, int image, float x, float y, int mode, int type);

    void Update(float frameDelta) override;
    void Draw() override;

    float radius = 30.0f;
    int shrinkSpeed = 100;
    int mode;
    int type;

  private:
    void Fire();
};
