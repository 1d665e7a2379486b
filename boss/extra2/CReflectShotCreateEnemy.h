// An invisible emitter of the second extra boss: it slides along a line at
// the top of the field and drops bullets that bounce off the floor. It cannot
// be hurt or touched, and leaves once it passes either side wall.
#pragma once

#include "enemy/CEnemy.h"

class CReflectShotCreateEnemy : public CEnemy {
  public:
    // At (x, y) sliding by `direction` (+1 right, -1 left) at `slideSpeed`, a drop every
    // `period` s whose bounce follows `mode`.
    CReflectShotCreateEnemy(CShooting* owner, int x, int y, int slideSpeed, int direction,
                            float period, int mode);

    void Update(float frameDelta) override;
    void Draw() override {}
    bool IsGone() override;

    int direction;
    float period;
    int mode;
};
