/*
 * Moves along its heading while advancing the angle that Draw uses.
 */
#include "enemy/kinds/CEnemy13.h"

namespace {
constexpr float kSpinRate = 10.0f;
}  // namespace

void CEnemy13::Update(float frameDelta) {
    MoveAlong(moveAngle, frameDelta);
    spin = Turned(spin, kSpinRate, frameDelta);
}
