/*
 * Keeps the bullet's place as a radius and a phase, and works x and y out from them about a centre
 * that Move leaves where it is.
 */
#include "enemy/bullets/CEnemySpiralShot.h"

#include <cmath>

CEnemySpiralShot::CEnemySpiralShot(CShooting* sceneOwner, int startX, int startY, int startRadius,
                                   int growth, float startPhase, float turnRate, int turns,
                                   int colour)
    : CEnemyBullet(sceneOwner, Look::Middle, colour, startX, startY, 0.0f),
      phase(startPhase),
      angularSpeed(turnRate),
      centreX(static_cast<float>(startX)),
      centreY(static_cast<float>(startY)),
      radius(startRadius),
      radialSpeed(growth),
      multiplier(turns) {}

void CEnemySpiralShot::Move(float frameDelta) {
    // The cast drops the fraction every frame: 100 plus 1.5 becomes 101, so the lost half never
    // adds up.
    radius =
        static_cast<int>(static_cast<float>(radius) + static_cast<float>(radialSpeed) * frameDelta);
    phase = TurnedOn(phase, angularSpeed * frameDelta);
    // A multiplier of 2 doubles the turning, and -1 circles the other way.
    const float turn = static_cast<float>(multiplier) * phase;
    x = centreX + std::cos(turn) * static_cast<float>(radius);
    y = centreY + std::sin(turn) * static_cast<float>(radius);
    CheckOut();
}
