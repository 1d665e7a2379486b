/*
 * Ties fade to active: Dim drops both at once, while Brighten gives active back only when fade has
 * reached kBright.
 */
#include "enemy/bullets/CEnemySlidingShot.h"

namespace {
constexpr float kBright = 255.0f;
constexpr float kFaint = 80.0f;
}  // namespace

CEnemySlidingShot::CEnemySlidingShot(CShooting* sceneOwner, Look look, int colour, int centreX,
                                     int centreY, int pixelsPerSecond, float heading,
                                     bool startFaint)
    : CEnemyBullet(sceneOwner, look, colour, centreX, centreY, heading), fade(kBright) {
    speed = pixelsPerSecond;
    if (startFaint) {
        Dim();
    }
}

void CEnemySlidingShot::Dim() {
    fade = kFaint;
    active = false;
}

bool CEnemySlidingShot::Brighten(float rate, float frameDelta) {
    fade += rate * frameDelta;
    if (fade < kBright) {
        return false;
    }
    // A step can overshoot, as 250 plus 10 does, so fade is cut back before it is drawn with.
    fade = kBright;
    active = true;
    return true;
}
