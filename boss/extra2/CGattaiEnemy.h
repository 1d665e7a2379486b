// One of the seven little mochi that gather into the second extra boss: it
// flies to its place in the formation, holds there until all seven leave
// together, and fades out while the boss fades in. It cannot be hurt; the
// boss clears it when it has formed.
#pragma once

#include "enemy/CEnemy.h"

class CGattaiEnemy : public CEnemy {
  public:
    enum State { Setting = 0, Flying = 1, Settling = 2, Holding = 3, Fading = 4, Gone = 5 };

    // Top-left (x, y), flying at `flightSpeed` to (formX, formY); it fades once `hold` s
    // have passed since it was made.
    CGattaiEnemy(CShooting* owner, int image, int x, int y, int flightSpeed, int formX, int formY,
                 float hold);

    void Update(float frameDelta) override;

    int formX;
    int formY;
    float hold;
    float age = 0.0f;
    int state = Setting;
};
