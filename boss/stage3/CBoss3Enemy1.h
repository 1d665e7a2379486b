// A turret on the stage-3 boss's platform. It fades in where it is put and
// fires until it is destroyed: the first style a cycle of five-way fans and
// aimed volleys, the second rings of bullets that stop and turn on the
// player. It never moves. However it leaves (destroyed, or deleted with the
// enemy list) it reports its slot to its boss once; a boss that is gone by
// then hears nothing.
#pragma once

#include "enemy/CEnemy.h"

class CBoss3Enemy1 : public CEnemy {
  public:
    enum Style { FanStyle = 0, RingStyle = 1 };
    enum Phase { FadingIn = 0, Fans = 1, Rings = 2 };

    using CEnemy::CEnemy;
    ~CBoss3Enemy1() override;

    void Update(float frameDelta) override;
    // Cell (animFrame, frameY) of 50 x 50, 2 px up and left.
    void Draw() override;
    // No parting shots.
    void OnKilled() override {}

    // The commanding boss, not owned.
    ObjectRef<CEnemy> boss;
    int shotCount = 0;
    float shotInterval = 0.4f;
    int phase = FadingIn;
    int turretStyle = FanStyle;
    int slot = 0;

  private:
    void FireFanCycle();
    void FireRings();
};
