/*
 * Fills in the state shared by bombs, storing the whole-pixel centre as floats so that a derived
 * bomb can drift by fractions of a pixel.
 */
#include "player/bomb/CBomb.h"

CBomb::CBomb(CShooting* scene, int centreX, int centreY, int bombDamage)
    : owner(scene),
      x(static_cast<float>(centreX)),
      y(static_cast<float>(centreY)),
      damage(bombDamage) {}
