#include "enemy/bullets/CEnemySlideShot.h"

namespace {
constexpr float kBright = 255.0f;
constexpr float kFaint = 80.0f;
constexpr float kBrightenRate = 400.0f;
}  // namespace

CEnemySlideShot::CEnemySlideShot(CShooting* sceneOwner, int centreX, int centreY,
                                 int pixelsPerSecond, float heading, int secondSpeed)
    : CEnemyBullet(sceneOwner, Look::Ice, 0, centreX, centreY, heading),
      altSpeed(secondSpeed),
      fade(kBright) {
    speed = pixelsPerSecond;
}

void CEnemySlideShot::Move(float frameDelta) {
    if (state == Brightening) {
        fade += kBrightenRate * frameDelta;
        if (fade >= kBright) {
            fade = kBright;
            active = true;
            state = Bright;
        }
    }
    const bool sliding = state == Sliding || state == SlidingAgain;
    Fly(angle, static_cast<float>(sliding ? altSpeed : speed), frameDelta);
    CheckOut();
}

void CEnemySlideShot::Signal(int code) {
    if (code == 1) {
        state = state == Flying ? Sliding : SlidingAgain;
        fade = kFaint;
        active = false;
    } else {
        state = Brightening;
    }
}
