/*
 * Turns phase on each frame and flies along angle plus a sine of it. Move leaves angle alone, so
 * the weave stays centred on one heading.
 */
#include "enemy/bullets/CEnemySinShot.h"

#include <cmath>

namespace {
constexpr float kPhaseRate = 3.0f;
constexpr float kSwing = 0.6f;
}  // namespace

CEnemySinShot::CEnemySinShot(CShooting* sceneOwner, int centreX, int centreY, int pixelsPerSecond,
                             float heading, float startPhase, int colour)
    : CEnemyBullet(sceneOwner, Look::Middle, colour, centreX, centreY, heading), phase(startPhase) {
    speed = pixelsPerSecond;
}

void CEnemySinShot::Move(float frameDelta) {
    phase = TurnedOn(phase, kPhaseRate * frameDelta);
    MoveStraight(angle + kSwing * std::sin(phase), frameDelta);
}
