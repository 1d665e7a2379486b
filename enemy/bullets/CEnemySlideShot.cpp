/*
 * Code 1 dims the bullet and puts it on altSpeed; another code returns it to speed and lets it
 * brighten. The heading stays the same throughout.
 */
#include "enemy/bullets/CEnemySlideShot.h"

namespace {
constexpr float kBrightenRate = 400.0f;
}  // namespace

CEnemySlideShot::CEnemySlideShot(CShooting* sceneOwner, int centreX, int centreY,
                                 int pixelsPerSecond, float heading, int secondSpeed)
    : CEnemySlidingShot(sceneOwner, Look::Ice, 0, centreX, centreY, pixelsPerSecond, heading,
                        false),
      altSpeed(secondSpeed) {}

void CEnemySlideShot::Move(float frameDelta) {
    if (state == Brightening && Brighten(kBrightenRate, frameDelta)) {
        state = Bright;
    }
    const bool sliding = state == Sliding || state == SlidingAgain;
    Fly(angle, static_cast<float>(sliding ? altSpeed : speed), frameDelta);
    CheckOut();
}

void CEnemySlideShot::Signal(int code) {
    if (code == 1) {
        // Only a bullet still in Flying enters Sliding. One caught while brightening goes to
        // SlidingAgain and starts over from faint.
        state = state == Flying ? Sliding : SlidingAgain;
        Dim();
    } else {
        state = Brightening;
    }
}
