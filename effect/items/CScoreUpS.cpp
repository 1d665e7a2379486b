/*
 * Replaces the base item's movement with homing for as long as the player exists and is
 * controllable. After that the state becomes FallingForGood and CItemBase::Move takes over.
 */
#include "effect/items/CScoreUpS.h"

#include "play/CShooting.h"
#include "player/CJiki.h"

CScoreUpS::CScoreUpS(CShooting* sceneOwner, float left, float top)
    : CItemBase(sceneOwner, KindScoreUpS, left, top) {
    state = HomingAtFullPower;
}

void CScoreUpS::Move(float frameDelta) {
    if (state != HomingAtFullPower) {
        CItemBase::Move(frameDelta);
        return;
    }
    Home(frameDelta);
    // Checked after Home, so the frame that loses control still homes once.
    if (owner->player == nullptr || !owner->player->controllable) {
        state = FallingForGood;
    }
    CheckOut();
}
