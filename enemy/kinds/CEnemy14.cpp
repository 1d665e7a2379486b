/*
 * Moves along its heading each frame, then advances the eight-cell animation.
 */
#include "enemy/kinds/CEnemy14.h"

void CEnemy14::Update(float frameDelta) {
    MoveAlong(moveAngle, frameDelta);
    Animate(frameDelta);
}
