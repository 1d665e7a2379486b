#include "enemy/bullets/CEnemyReflectShot.h"

CEnemyReflectShot::CEnemyReflectShot(CShooting* sceneOwner, int centreX, int centreY,
                                     int pixelsPerSecond, float heading, int bounceCount,
                                     int colour)
    : CEnemyBouncingShot(sceneOwner, Look::Middle, colour, centreX, centreY, pixelsPerSecond,
                         heading),
      bounces(bounceCount) {}

bool CEnemyReflectShot::CheckOut() {
    if (bounces <= 0) {
        return CheckOutSpent();
    }
    // Both walls are judged where the bullet got to, before a bounce puts it back.
    const bool offSide = OffSide();
    if (OffTopOrBottom()) {
        Bounce(Wall::TopOrBottom, bounces);
    }
    if (offSide) {
        Bounce(Wall::Side, bounces);
    }
    return dead;
}
