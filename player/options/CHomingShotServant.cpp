/*
 * Fires volleys of guided shots whose number, heading and damage follow the option level, with a
 * needle added while the ship is still. Track stores the ship's movement for FireNeedle, so it has
 * to run before FireLevel for the needle to follow the current state. The shotCounter carries the
 * pattern from one volley to the next.
 */
#include "player/options/CHomingShotServant.h"

#include "play/Angles.h"
#include "play/CShooting.h"

namespace {
constexpr int kGuidedSpeed = 600;
constexpr int kNeedleSpeed = 700;
constexpr float kSingle = 1.0471976f;
constexpr float kOuter = 0.9424778f;
constexpr float kInner = 0.4712389f;
constexpr float kStreamStep = 0.31415927f;
constexpr int kStreamPositions = 3;
constexpr int kTopLevel = 5;

struct HomingLevel {
    float interval;
    int guidedDamage;
    int needleDamage;
};
constexpr HomingLevel kLevels[] = {
    {0.4f, 40, 10}, {0.3f, 40, 10}, {0.3f, 40, 15}, {0.3f, 50, 20}, {0.1f, 50, 10},
};
}  // namespace

CHomingShotServant::CHomingShotServant(CShooting* scene, int imageHandle, int fromLeft, int fromTop,
                                       int unitSide)
    : CShotServant(scene, imageHandle, fromLeft, fromTop, unitSide) {}

void CHomingShotServant::Track(float frameDelta, int ax, int ay, int divisor, int shipMoving) {
    moving = shipMoving;
    Follow(frameDelta, ax, ay, divisor);
}

void CHomingShotServant::FireLevel(int level, float frameDelta) {
    // Level 0 means no option shots, and the check also keeps level - 1 inside the five rows of
    // the table.
    if (level < 1 || level > kTopLevel) {
        return;
    }
    const HomingLevel& row = kLevels[level - 1];
    // The pattern below advances only when a volley is due, so shotCounter counts volleys and not
    // frames.
    if (!FireTimerDue(row.interval, frameDelta)) {
        return;
    }
    switch (level) {
        case 1:
        case 2:
            // Levels 1 and 2 fire the same single shot, offset by 60 degrees; they differ in the
            // interval, 0.4 s against 0.3 s.
            FireGuided(kSingle, row.guidedDamage);
            ToggleCounter();
            break;
        case 3:
            // Volleys alternate between one shot at 60 degrees and two at 54 and 27 degrees, so
            // two volleys make three shots.
            if (shotCounter == 1) {
                FireGuided(kSingle, row.guidedDamage);
            } else {
                FireGuided(kOuter, row.guidedDamage);
                FireGuided(kInner, row.guidedDamage);
            }
            ToggleCounter();
            break;
        case 4:
            // Both shots leave in each volley, so there is nothing to alternate and the counter is
            // left alone.
            FireGuided(kOuter, row.guidedDamage);
            FireGuided(kInner, row.guidedDamage);
            break;
        default:
            // A stream that sweeps inward over three headings.
            FireGuided(static_cast<float>(3 - shotCounter) * kStreamStep, row.guidedDamage);
            // The counter runs 0, 1, 2 and back to 0, which gives offsets of about 0.94, 0.63 and
            // 0.31. It needs three values here, so it is stepped by hand.
            shotCounter = (shotCounter + 1) % kStreamPositions;
            break;
    }
    // Reached at each level once a volley is due, so needles share the interval of the guided
    // shots.
    FireNeedle(row.needleDamage);
}

void CHomingShotServant::FireGuided(float offset, int damage) {
    owner->CreateGuidedShot(static_cast<int>(x), static_cast<int>(y), kGuidedSpeed, Heading(offset),
                            damage);
}

void CHomingShotServant::FireNeedle(int damage) {
    if (moving == 0) {
        owner->CreateNeedleShot(static_cast<int>(x), static_cast<int>(y), kNeedleSpeed, angles::kUp,
                                damage);
    }
}
