/*
 * Passes bounces to BounceOffWalls, with the floor bouncing too, and leaves the bullet to
 * CheckOutSpent once they are used up.
 */
#include "enemy/bullets/CEnemyReflectShot.h"

CEnemyReflectShot::CEnemyReflectShot(CShooting* sceneOwner, int centreX, int centreY,
                                     int pixelsPerSecond, float heading, int bounceCount,
                                     int colour)
    : CEnemyBouncingShot(sceneOwner, Look::Middle, colour, centreX, centreY, pixelsPerSecond,
                         heading),
      bounces(bounceCount) {}

bool CEnemyReflectShot::CheckOut() {
    // Tested before bouncing, so a count of zero from the start means no bounce at all.
    if (bounces <= 0) {
        return CheckOutSpent();
    }
    BounceOffWalls(bounces, Floor::Bounces);
    return dead;
}
