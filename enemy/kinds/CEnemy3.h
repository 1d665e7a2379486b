// Fades in where it was put, fires one volley sideways and fades out; it
// cannot be hit until it is fully shown (kinds 5, 6, 37, 38; CEnemyYukkuri3,
// kinds 92, 93, is the same enemy in another sprite).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemy3 : public CEnemyKind {
  public:
    enum Phase { FadingIn = 0, Firing = 1, FadingOut = 2, Faded = 3 };

    using CEnemyKind::CEnemyKind;

    void Update(float frameDelta) override;
    // Gone once it has faded out, without explosion or drop.
    bool IsGone() override;

    int phase = FadingIn;
    int side = 1;
    int fan = 0;
};

class CEnemyYukkuri3 : public CEnemy3 {
  public:
    using CEnemy3::CEnemy3;
};
