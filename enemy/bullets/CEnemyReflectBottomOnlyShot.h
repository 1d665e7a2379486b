// Turns straight back at the walls as often as its mode says: only at the
// bottom while more than one turn is left, at the top or the bottom for the
// last. Leaving by a side (or by the top, before the last) removes it.
#pragma once

#include "enemy/bullets/CEnemyBouncingShot.h"

class CEnemyReflectBottomOnlyShot : public CEnemyBouncingShot {
  public:
    CEnemyReflectBottomOnlyShot(CShooting* owner, int x, int y, int speed, float angle, int mode,
                                int colour);

    bool CheckOut() override;

    // Turn-backs left; which walls turn it back depends on how many.
    int mode;
};
