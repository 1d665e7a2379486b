/*
 * Works the radius out afresh each frame from baseRadius and a sine, so the breathing cannot build
 * up an error in the base.
 */
#include "enemy/bullets/CEnemyRotShot2.h"

#include <cmath>

namespace {
constexpr float kWobbleRate = 2.0f;
constexpr float kWobbleDepth = 50.0f;
}  // namespace

CEnemyRotShot2::CEnemyRotShot2(CShooting* sceneOwner, int startX, int startY, int centreSpeed,
                               float centreHeading, int startRadius, int growth, int turnRate,
                               float startPhase, int colour)
    : CEnemyRotShot(sceneOwner, startX, startY, centreSpeed, centreHeading, startRadius, growth,
                    turnRate, startPhase, colour),
      baseRadius(startRadius) {}

void CEnemyRotShot2::Move(float frameDelta) {
    Turn(frameDelta);
    wobble = TurnedOn(wobble, kWobbleRate * frameDelta);
    // A baseRadius of 100 gives radii from 50 to 150.
    radius = kWobbleDepth * std::sin(wobble) + static_cast<float>(baseRadius);
    // Radius, phase and centre must all be up to date before PlaceOnCircle reads them.
    MoveCentre(frameDelta);
    PlaceOnCircle();
    CheckOut();
}
