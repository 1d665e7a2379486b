/*
 * Homes a bullet on the ship while it gains speed. Move turns, speeds up, flies and then tests the
 * exit box, so a frame's flight uses that frame's heading and speed. Either of two flags stops the
 * turning: `homing` is cleared near the ship and a derived kind may set it again, while
 * `hasTarget` stays false once cleared.
 */
#include "enemy/bullets/CEnemyGuidedShot.h"

#include "play/Angles.h"
#include "play/CShooting.h"

namespace {
constexpr float kStartSpeed = 200.0f;
constexpr float kTopSpeed = 300.0f;
constexpr float kTurnRate = 0.02f;
// About 122 px: closer than this the bullet stops turning and flies on.
constexpr int kCloseDistanceSquared = 15000;
}  // namespace

CEnemyGuidedShot::CEnemyGuidedShot(CShooting* sceneOwner, int centreX, int centreY, int accel,
                                   float heading, int colour)
    : CEnemyBullet(sceneOwner, Look::Middle, colour, centreX, centreY, heading),
      currentSpeed(kStartSpeed) {
    speed = accel;
}

void CEnemyGuidedShot::Move(float frameDelta) {
    Home(kTurnRate, true);
    SpeedUpBelow(kTopSpeed, frameDelta);
    Fly(angle, currentSpeed, frameDelta);
    CheckOut();
}

bool CEnemyGuidedShot::CheckOut() {
    return CheckOutOf({50.0f, 41.0f, 398.0f, 440.0f});
}

void CEnemyGuidedShot::Home(float rate, bool closeCut) {
    if (!homing || !hasTarget) {
        return;
    }
    if (!owner->PlayerCanBeHit()) {
        hasTarget = false;
        return;
    }
    const int ix = static_cast<int>(x);
    const int iy = static_cast<int>(y);
    const float toShip = owner->AngleToPlayer(static_cast<float>(ix), static_cast<float>(iy));
    const float current = angles::WrapAroundZero(angle);
    // The shorter way round, across the seam at pi where it must.
    const bool turnUp =
        (current <= toShip && toShip < current + angles::kPi) || toShip < current - angles::kPi;
    // With a heading of 3.0 and the ship at -3.0, a rate of 0.02 turns up to 3.02, since that way
    // is about 0.28 and the other 6. The step has a fixed size, so a bullet already on line wavers
    // about it.
    angle = angles::WrapAroundZero(current + (turnUp ? rate : -rate));
    if (closeCut) {
        const CShooting::ScreenPoint ship = owner->GetPlayerCentre();
        const int dx = ship.x - ix;
        const int dy = ship.y - iy;
        if (dx * dx + dy * dy < kCloseDistanceSquared) {
            homing = false;
        }
    }
}

void CEnemyGuidedShot::SpeedUpBelow(float limit, float frameDelta) {
    // Tested before the gain, so the speed can pass the limit by up to one frame's gain.
    if (currentSpeed < limit) {
        currentSpeed += static_cast<float>(speed) * frameDelta;
    }
}
