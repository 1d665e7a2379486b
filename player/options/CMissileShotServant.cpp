/*
 * Fires missiles in a pattern set by the option level and, at the upper levels, mini lasers on a
 * timer of their own. FireLevel handles the laser first and then the missiles, and shotCounter
 * decides which side or which group is next. The shots start at the unit's current position, so
 * following the ship is left to the base class.
 */
#include "player/options/CMissileShotServant.h"

#include "play/Angles.h"
#include "play/CShooting.h"

namespace {
constexpr int kStartSpeed = 100;
constexpr int kAccel = 600;
constexpr int kTopSpeed = 1000;
constexpr int kLaserSpeed = 700;
constexpr float kPairSpread = 0.052333333f;
constexpr int kPairOffsetX = 5;
constexpr int kTopLevel = 5;

struct MissileLevel {
    float interval;
    // Seconds between mini lasers; 0 for none.
    float laserInterval;
};
constexpr MissileLevel kLevels[] = {
    {0.4f, 0.0f}, {0.3f, 0.0f}, {0.28f, 0.0f}, {0.2f, 0.5f}, {0.15f, 0.3f},
};
}  // namespace

CMissileShotServant::CMissileShotServant(CShooting* scene, int imageHandle, int fromLeft,
                                         int fromTop, int unitSide)
    : CShotServant(scene, imageHandle, fromLeft, fromTop, unitSide) {}

void CMissileShotServant::FireLevel(int level, float frameDelta) {
    // Levels outside 1 to 5 fire nothing and would index outside the table.
    if (level < 1 || level > kTopLevel) {
        return;
    }
    const MissileLevel& row = kLevels[level - 1];
    // This must stay ahead of the missile timer, whose early return would otherwise hold the laser
    // back in frames without a missile. Below level 4 the laser timer stands still.
    if (row.laserInterval > 0.0f) {
        laserTimer += frameDelta;
        if (laserTimer >= row.laserInterval) {
            laserTimer = 0.0f;
            owner->CreateMiniLaser(static_cast<int>(x), static_cast<int>(y), kLaserSpeed,
                                   angles::kUp);
        }
    }
    if (!FireTimerDue(row.interval, frameDelta)) {
        return;
    }
    const int fromX = static_cast<int>(x);
    // Level 1 returns before the toggle, so its missiles do not change shotCounter.
    if (level == 1) {
        FireMissile(fromX, 0.0f);
        return;
    }
    // Counter 0 fires 5 pixels to the left, leaning left by about 0.026; counter 1 gives 5 pixels
    // to the right, leaning right by the same amount.
    if (level == 2) {
        // Alternates between the left and the right of the unit.
        FireMissile(fromX - kPairOffsetX + 2 * kPairOffsetX * shotCounter,
                    (static_cast<float>(shotCounter) - 0.5f) * kPairSpread);
    } else {
        FireSingleOrPair();
    }
    ToggleCounter();
}

void CMissileShotServant::FireSingleOrPair() {
    const int fromX = static_cast<int>(x);
    // From level 3 on a single missile and a pair take turns, so two volleys make three missiles.
    if (shotCounter == 1) {
        FireMissile(fromX, 0.0f);
    } else {
        // Each half of the pair starts 5 pixels out and leans outward by 1.5 degrees, so the two
        // draw apart as they climb.
        FireMissile(fromX - kPairOffsetX, -0.5f * kPairSpread);
        FireMissile(fromX + kPairOffsetX, 0.5f * kPairSpread);
    }
}

void CMissileShotServant::FireMissile(int fromX, float offset) {
    owner->CreateMissileShot(fromX, static_cast<int>(y), kStartSpeed, angles::kUp + offset, kAccel,
                             kTopSpeed);
}
