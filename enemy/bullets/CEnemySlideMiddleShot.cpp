/*
 * Signal sets the state and Move picks the course from it: the first heading and speed in Faint,
 * the second pair otherwise. Brightness and harm are handled by Dim and Brighten in the base.
 */
#include "enemy/bullets/CEnemySlideMiddleShot.h"

namespace {
constexpr float kBrightenRate = 500.0f;
}  // namespace

CEnemySlideMiddleShot::CEnemySlideMiddleShot(CShooting* sceneOwner, int centreX, int centreY,
                                             int pixelsPerSecond, float heading, int secondSpeed,
                                             float secondAngle, int colour)
    : CEnemySlidingShot(sceneOwner, Look::Sliding, colour, centreX, centreY, pixelsPerSecond,
                        heading, true),
      angle2(secondAngle),
      speed2(secondSpeed) {}

void CEnemySlideMiddleShot::Move(float frameDelta) {
    // From 80 to 255 at 500 a second takes 0.35 s.
    if (state == Brightening && Brighten(kBrightenRate, frameDelta)) {
        state = Bright;
    }
    if (state == Faint) {
        Fly(angle, static_cast<float>(speed), frameDelta);
    } else {
        Fly(angle2, static_cast<float>(speed2), frameDelta);
    }
    CheckOut();
}

void CEnemySlideMiddleShot::Signal(int code) {
    if (code == 1) {
        // Fade is kept, so a repeated signal on a Bright bullet is settled by the next Move.
        state = Brightening;
        return;
    }
    state = Faint;
    Dim();
}
