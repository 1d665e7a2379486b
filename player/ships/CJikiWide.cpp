/*
 * Fits the ship with wide options and keeps added power from lowering its shot or option level.
 */
#include "player/ships/CJikiWide.h"

#include <algorithm>

#include "player/options/CWideShotServant.h"
#include "player/ships/ShipTraits.h"

CJikiWide::CJikiWide(CShooting* scene, int optionImage, int type) : CJiki(scene, type) {
    shiptraits::FitShip<CWideShotServant>(*this, shiptraits::kWide, optionImage);
}

void CJikiWide::LosePower() {
    DropPowerPoints();
}

void CJikiWide::AddPower(int n) {
    // Both levels are saved before the base call can change them; a rise passes through the max
    // untouched.
    const int shotBefore = powerLevel;
    const int optionBefore = optionLevel;
    CJiki::AddPower(n);
    powerLevel = std::max(powerLevel, shotBefore);
    optionLevel = std::max(optionLevel, optionBefore);
}
