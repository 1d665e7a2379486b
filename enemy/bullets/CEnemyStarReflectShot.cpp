/*
 * Moves as the bouncing base does and adds a spin for drawing, while the exit test allows a bounce
 * off the top or bottom only.
 */
#include "enemy/bullets/CEnemyStarReflectShot.h"

namespace {
constexpr int kBounces = 1;
constexpr float kSpinRate = 2.0f;
}  // namespace

CEnemyStarReflectShot::CEnemyStarReflectShot(CShooting* sceneOwner, int centreX, int centreY,
                                             int pixelsPerSecond, float heading, int colour)
    : CEnemyBouncingShot(sceneOwner, Look::Star, colour, centreX, centreY, pixelsPerSecond,
                         heading),
      bounces(kBounces) {}

void CEnemyStarReflectShot::Move(float frameDelta) {
    CEnemyBouncingShot::Move(frameDelta);
    spin = TurnedOn(spin, kSpinRate * frameDelta);
}

bool CEnemyStarReflectShot::CheckOut() {
    if (bounces <= 0) {
        return CheckOutSpent();
    }
    // Read before Bounce can run, so its effects cannot change the side test. In a corner both
    // apply: the star bounces and still dies.
    const bool offSide = OffSide();
    if (OffTopOrBottom()) {
        Bounce(Wall::TopOrBottom, bounces);
    }
    if (offSide) {
        dead = true;
    }
    return dead;
}
