// A CLaser with a glow at its point that swells while it charges, flickers
// through three cells and dies away as the beam fades. The glow's cells are
// the first three of the sweeping light's sheet (play image 40), a row of
// glows that no enemy draws.
#pragma once

#include "enemy/bullets/CLaser.h"

class CLaser2 : public CLaser {
  public:
    CLaser2(CShooting* owner, int x, int y, float delay, float hold, int fadeRate);

    void Move(float frameDelta) override;
    // The glow under the beam and orb.
    void Draw() override;

    int chargeImage;
    int chargeFrame = 0;
    float chargeFade = 0.0f;
    float chargeTimer = 0.0f;
};
