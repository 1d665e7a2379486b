/*
 * Bends the shot's heading for a set time, then lets it fly on along the last angle reached.
 */
#include "player/shots/CFrontCurveShot.h"

namespace {
constexpr int kCell = 32;
constexpr float kTurnRate = 2.0f;
}  // namespace

CFrontCurveShot::CFrontCurveShot(CShooting* scene, int imageHandle, int centreX, int centreY,
                                 HitRect box, float heading, float turnTime, int turnSign)
    : CStraightShot(scene, imageHandle, kCell, kCell, centreX, centreY, box, heading,
                    shotlook::kCurve),
      curveTime(turnTime),
      curveSign(turnSign) {}

void CFrontCurveShot::Move(float frameDelta) {
    if (curveDone == 0) {
        curveTimer += frameDelta;
        // The frame that ends the curve still turns.
        if (curveTimer > curveTime) {
            curveDone = 1;
        }
        // A positive curveSign lowers the angle, which turns the shot anticlockwise on screen; a
        // curveTime of 0.5 s gives about 1 radian in all.
        angle -= kTurnRate * frameDelta * static_cast<float>(curveSign);
    }
    MoveStraight(angle, frameDelta);
}
