#include "enemy/bullets/CEnemySlideMiddleShot.h"

namespace {
constexpr float kBright = 255.0f;
constexpr float kFaint = 80.0f;
constexpr float kBrightenRate = 500.0f;
}  // namespace

CEnemySlideMiddleShot::CEnemySlideMiddleShot(CShooting* sceneOwner, int centreX, int centreY,
                                             int pixelsPerSecond, float heading, int secondSpeed,
                                             float secondAngle, int colour)
    : CEnemyBullet(sceneOwner, Look::Sliding, colour, centreX, centreY, heading),
      angle2(secondAngle),
      speed2(secondSpeed),
      fade(kFaint) {
    speed = pixelsPerSecond;
    active = false;
}

void CEnemySlideMiddleShot::Move(float frameDelta) {
    if (state == Faint) {
        Fly(angle, static_cast<float>(speed), frameDelta);
    } else {
        if (state == Brightening) {
            fade += kBrightenRate * frameDelta;
            if (fade >= kBright) {
                fade = kBright;
                active = true;
                state = Bright;
            }
        }
        Fly(angle2, static_cast<float>(speed2), frameDelta);
    }
    CheckOut();
}

void CEnemySlideMiddleShot::Signal(int code) {
    if (code == 1) {
        state = Brightening;
        return;
    }
    state = Faint;
    fade = kFaint;
    active = false;
}
