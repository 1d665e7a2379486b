/*
 * Fits the ship with missile options and extends the base movement with item gathering. The pull
 * needs a controllable ship, no direction held, a divisor of 1 and no shotFrames left.
 */
#include "player/ships/CJikiExtra.h"

#include "effect/CItemBase.h"
#include "play/CShooting.h"
#include "player/PlayerState.h"
#include "player/options/CMissileShotServant.h"
#include "player/ships/ShipTraits.h"

CJikiExtra::CJikiExtra(CShooting* scene, int optionImage, int type) : CJiki(scene, type) {
    shiptraits::FitShip<CMissileShotServant>(*this, shiptraits::kExtra, optionImage);
}

void CJikiExtra::Move(float frameDelta, bool left, bool right, bool up, bool down, int divisor) {
    CJiki::Move(frameDelta, left, right, up, down, divisor);
    const bool still = !left && !right && !up && !down;
    if (!controllable || !still || divisor != 1 || owner->playerState->shotFrames != 0) {
        return;
    }
    // Set again on each resting frame, so items that appear meanwhile are caught too.
    owner->items.ForEach(
        [](CItemBase* item) { item->SetState(CItemBase::HomingWhileControllable); });
}
