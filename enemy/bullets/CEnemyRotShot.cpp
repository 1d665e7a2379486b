/*
 * Sets up what the ring spheres share: a centre with its own course, and a radius and phase that
 * place the sphere about it.
 */
#include "enemy/bullets/CEnemyRotShot.h"

#include <cmath>

#include "play/CShooting.h"

// The direction is fixed here, so a later change to heading would not turn the centre's path.
CEnemyRotShot::CEnemyRotShot(CShooting* sceneOwner, int startX, int startY, int centreSpeed,
                             float centreHeading, int startRadius, int growth, int turnRate,
                             float startPhase, int colour)
    : CEnemyBullet(sceneOwner, Look::RingSphere, colour, startX, startY, 0.0f),
      radius(static_cast<float>(startRadius)),
      phase(startPhase),
      heading(centreHeading),
      radialSpeed(growth),
      angularSpeed(turnRate),
      centreX(static_cast<float>(startX)),
      centreY(static_cast<float>(startY)),
      volleys(sceneOwner->gameMode),
      headingX(std::cos(centreHeading)),
      headingY(std::sin(centreHeading)) {
    // MoveCentre reads speed, which makes it the centre's speed, not the sphere's own.
    speed = centreSpeed;
    persistent = 1;
}

bool CEnemyRotShot::CheckOut() {
    return CheckOutOf({-130.0f, -139.0f, 578.0f, 620.0f});
}
