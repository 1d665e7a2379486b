/*
 * Bounces a chip off the top and sides until its count is used up or it drops out below. While
 * frozen, Move skips the flight and with it the exit test.
 */
#include "enemy/bullets/CEnemyChipReflectShot.h"

namespace {
constexpr float kBottomExit = 450.0f;
}  // namespace

CEnemyChipReflectShot::CEnemyChipReflectShot(CShooting* sceneOwner, int centreX, int centreY,
                                             int pixelsPerSecond, float heading, int bounceCount,
                                             int colour)
    : CEnemyBouncingShot(sceneOwner, Look::ChipB, colour, centreX, centreY, pixelsPerSecond,
                         heading),
      bounces(bounceCount) {}

void CEnemyChipReflectShot::Move(float frameDelta) {
    if (moving == 1) {
        CEnemyBouncingShot::Move(frameDelta);
    }
}

bool CEnemyChipReflectShot::CheckOut() {
    // A chip created with no bounces takes this path from its first test and flies out through the
    // walls.
    if (bounces <= 0) {
        return CheckOutSpent();
    }
    if (y > kBottomExit) {
        bounces = 0;
        dead = true;
        return dead;
    }
    BounceOffWalls(bounces, Floor::Open);
    return dead;
}
