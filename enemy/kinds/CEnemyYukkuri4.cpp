/*
 * Flies a sprite along moveAngle, then steps its animation.
 */
#include "enemy/kinds/CEnemyYukkuri4.h"

void CEnemyYukkuri4::Update(float frameDelta) {
    MoveAlong(moveAngle, frameDelta);
    Animate(frameDelta);
}
