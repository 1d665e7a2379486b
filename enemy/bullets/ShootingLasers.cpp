// Creation of the laser kinds: the hanging beams in `enemyShots` and the
// laser web, an effect in `bulletEffects` that throws spears.
#include "enemy/bullets/CLaser.h"
#include "enemy/bullets/CLaser2.h"
#include "enemy/bullets/CLaserWebEffect.h"
#include "play/CShooting.h"

namespace {
constexpr float kLaserDelay = 1.0f;
constexpr float kLaserHold = 2.0f;
constexpr int kLaserFadeRate = 300;
}  // namespace

void CShooting::CreateLaser(int x, int y) {
    CreateLaserTimed(x, y, kLaserDelay, kLaserHold, kLaserFadeRate);
}

void CShooting::CreateLaserTimed(int x, int y, float delay, float hold, int fadeRate) {
    enemyShots.Append(new CLaser(this, x, y, delay, hold, fadeRate));
}

void CShooting::CreateLaser2(int x, int y, float delay, float hold, int fadeRate) {
    enemyShots.Append(new CLaser2(this, x, y, delay, hold, fadeRate));
}

void CShooting::CreateLaserWeb(int x, int y, float angle) {
    bulletEffects.Append(new CLaserWebEffect(this, x, y, angle));
}
