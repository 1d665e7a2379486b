// Creation of the laser kinds.
#include "enemy/bullets/CLaser.h"
#include "play/CShooting.h"

namespace {
constexpr float kLaserDelay = 1.0f;
constexpr float kLaserHold = 2.0f;
constexpr int kLaserFadeRate = 300;
}  // namespace

void CShooting::CreateLaser(int x, int y) {
    enemyShots.Append(new CLaser(this, x, y, kLaserDelay, kLaserHold, kLaserFadeRate));
}
