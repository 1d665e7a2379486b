#include "player/ships/CJikiFix.h"

#include "player/options/CCurveShotServant.h"
#include "player/ships/ShipSpec.h"

CJikiFix::CJikiFix(CShooting* scene, int optionImage, int type) : CJiki(scene, type) {
    shipspec::FitShip<CCurveShotServant>(*this, shipspec::kFix, optionImage);
}
