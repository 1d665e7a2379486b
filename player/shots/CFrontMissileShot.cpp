/*
 * Speeds the missile up along a fixed heading, then holds the speed it has reached.
 */
#include "player/shots/CFrontMissileShot.h"

namespace {
constexpr int kCell = 32;
}  // namespace

CFrontMissileShot::CFrontMissileShot(CShooting* scene, int imageHandle, int centreX, int centreY,
                                     HitRect box, float heading, int acceleration, int topSpeed)
    : CStraightShot(scene, imageHandle, kCell, kCell, centreX, centreY, box, heading,
                    shotlook::kFront),
      accel(acceleration),
      maxSpeed(topSpeed) {}

void CFrontMissileShot::Move(float frameDelta) {
    if (speed < maxSpeed) {
        // The sum is cut to a whole number each frame: a gain of 10.8 adds 10, so the real
        // acceleration depends on the frame time.
        speed =
            static_cast<int>(static_cast<float>(speed) + static_cast<float>(accel) * frameDelta);
    }
    MoveStraight(angle, frameDelta);
}
