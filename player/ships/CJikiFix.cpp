/*
 * Gives the ship its curving options and the numbers in shiptraits::kFix.
 */
#include "player/ships/CJikiFix.h"

#include "player/options/CCurveShotServant.h"
#include "player/ships/ShipTraits.h"

CJikiFix::CJikiFix(CShooting* scene, int optionImage, int type) : CJiki(scene, type) {
    shiptraits::FitShip<CCurveShotServant>(*this, shiptraits::kFix, optionImage);
}
