/*
 * Flies a mote in a straight line and ends it when its alpha runs out; the target point is never
 * tested, so speed and fadeRate together decide how far it gets.
 */
#include "effect/boss/CChargeEffect.h"

#include "play/Angles.h"

CChargeEffect::CChargeEffect(CShooting* sceneOwner, int imageHandle, int cell, float cx, float cy,
                             float direction)
    : CEffect(sceneOwner, imageHandle, cell, cell, cx, cy), heading(direction) {}

void CChargeEffect::Update(float frameDelta) {
    MoveAlong(heading, static_cast<float>(speed), frameDelta);
    alpha = static_cast<int>(static_cast<float>(alpha) - static_cast<float>(fadeRate) * frameDelta);
    if (alpha <= 0) {
        alpha = 0;
        alive = 0;
    }
    if (spins == 1) {
        spin = angles::WrapTurnOnce(spin + spinRate * frameDelta);
    }
}

void CChargeEffect::Draw() {
    DrawRotatedImage(blendMode, alpha, 1.0f, spin);
}
