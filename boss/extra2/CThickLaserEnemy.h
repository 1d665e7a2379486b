// The second extra boss's last blow: a great laser column that widens down
// the whole height of the field, burns for a moment and fades. It cannot be
// hurt; only its column touches the ship, and only while it burns.
#pragma once

#include "enemy/CEnemy.h"

class CThickLaserEnemy : public CEnemy {
  public:
    enum State { Charging = 0, Widening = 1, Burning = 2, Fading = 3 };

    // The column's top centre at (x, y).
    CThickLaserEnemy(CShooting* owner, int image, int x, int y);

    void Update(float frameDelta) override;
    // The image stretched to the column's width, alpha-blended.
    void Draw() override;
    bool IsGone() override { return false; }

    int state = Charging;
    float width = 0.05f;
    float fade = 100.0f;
    float timer = 0.0f;
};
