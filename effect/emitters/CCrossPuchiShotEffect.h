// A sinking point that lays an X of puchi rings: one at its point at once,
// then four more along the diagonals every 0.3 s, 13 px further each time.
#pragma once

#include "effect/CEffect.h"

class CCrossPuchiShotEffect : public CEffect {
  public:
    enum State { Centre = 0, Arms = 1, Done = 2 };
    static constexpr int kVariantCount = 3;

    // `variant` 0, 1, 2 lays 4-, 8- or 16-way rings.
    CCrossPuchiShotEffect(CShooting* owner, float x, float y, int variant);

    void Update(float frameDelta) override;

    int variant;
    int state = Centre;

  private:
    void Lay(float offsetX, float offsetY);
};
