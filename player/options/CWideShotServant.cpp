/*
 * Fires one unit's share of the wide fans. FireLevel waits on the shared fire timer, picks one of
 * two patterns by shotCounter, and toggles the counter only after a volley has gone out. Fan shots
 * pass through the virtual FireFanShot, so a derived class can swap the shot and keep the fan,
 * while the top level's twin shots go straight to the scene.
 */
#include "player/options/CWideShotServant.h"

#include "play/Angles.h"
#include "play/CShooting.h"

namespace {
constexpr float kSpread = 0.27911112f;
constexpr int kWideSpeed = 700;
constexpr int kTopLevel = 5;
constexpr float kTopInterval = 0.125f;
constexpr int kTopFanFirst = -1;
constexpr int kTopFanLast = 4;
constexpr int kTwinOffsetX = 30;

// Levels 1-4: the fan runs over indices first .. last + shotCounter.
struct FanLevel {
    float interval;
    int first;
    int last;
};
constexpr FanLevel kFanLevels[] = {
    {0.35f, 1, 1},
    {0.35f, 1, 2},
    {0.35f, -1, 2},
    {0.25f, -1, 3},
};
}  // namespace

CWideShotServant::CWideShotServant(CShooting* scene, int imageHandle, int fromLeft, int fromTop,
                                   int unitSide)
    : CShotServant(scene, imageHandle, fromLeft, fromTop, unitSide) {}

void CWideShotServant::FireLevel(int level, float frameDelta) {
    if (level < 1 || level > kTopLevel) {
        return;
    }
    const int fromX = static_cast<int>(x);
    const int fromY = static_cast<int>(y);
    if (level == kTopLevel) {
        if (!FireTimerDue(kTopInterval, frameDelta)) {
            return;
        }
        // Level 5 alternates six fan shots, indices -1 to 4, with two parallel shots 30 pixels
        // either side of the unit.
        if (shotCounter == 0) {
            for (int i = kTopFanFirst; i <= kTopFanLast; ++i) {
                FireFanShot(fromX, fromY, i, Heading(static_cast<float>(i) * kSpread));
            }
        } else {
            owner->CreateWideShot(fromX + kTwinOffsetX, fromY, kWideSpeed, angles::kUp);
            owner->CreateWideShot(fromX - kTwinOffsetX, fromY, kWideSpeed, angles::kUp);
        }
        ToggleCounter();
        return;
    }
    // Level 5 has returned above, so levels 1 to 4 index rows 0 to 3.
    const FanLevel& fan = kFanLevels[level - 1];
    if (!FireTimerDue(fan.interval, frameDelta)) {
        return;
    }
    // The second pattern is shifted half a step and one shot wider.
    const float shift = static_cast<float>(shotCounter) / 2.0f;
    // At level 2 the first pattern sits at 1 and 2 spreads, the second at 0.5, 1.5 and 2.5.
    for (int i = fan.first; i <= fan.last + shotCounter; ++i) {
        FireFanShot(fromX, fromY, i, Heading((static_cast<float>(i) - shift) * kSpread));
    }
    ToggleCounter();
}

void CWideShotServant::FireFanShot(int fromX, int fromY, int index, float heading) {
    owner->CreateWideShot(fromX, fromY, kWideSpeed, heading);
}
