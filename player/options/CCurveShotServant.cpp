/*
 * Reuses the wide option with other settings, its own picture and another kind of shot. Follow
 * steps the animation and leaves the movement to the base class, Draw puts the current picture on
 * a small circle around the unit, and FireFanShot supplies the curving shot for a given place in
 * the fan.
 */
#include "player/options/CCurveShotServant.h"

#include <cmath>

#include "platform/Platform.h"
#include "play/Angles.h"
#include "play/CShooting.h"

namespace {
constexpr float kWobbleRate = 2.0f;
constexpr float kFrameTime = 0.15f;
constexpr int kFrames = 4;
constexpr float kOrbit = 10.0f;
constexpr int kCurveSpeed = 600;
constexpr float kCurveTimeBase = 1.0f;
constexpr float kCurveTimePerIndex = 0.2f;
}  // namespace

CCurveShotServant::CCurveShotServant(CShooting* scene, int imageHandle, int fromLeft, int fromTop,
                                     int unitSide)
    : CWideShotServant(scene, imageHandle, fromLeft, fromTop, unitSide) {
    // Both are base class members, so they are set in the body, after the base constructor has
    // given them its own values.
    wobbleRate = kWobbleRate;
    slidesUp = false;
}

void CCurveShotServant::Follow(float frameDelta, int ax, int ay, int divisor) {
    frameTimer += frameDelta;
    // Four pictures of at least 0.15 s each make a cycle of 0.6 s or a little more.
    if (frameTimer > kFrameTime) {
        frameTimer = 0.0f;
        frame = (frame + 1) % kFrames;
    }
    CWideShotServant::Follow(frameDelta, ax, ay, divisor);
}

void CCurveShotServant::Draw() {
    // The picture sits a quarter turn ahead of the spin: at spin 0 it is 10 pixels below the unit.
    // Half a cell, 16 pixels, is taken off to centre it, and picture 2 is cut from column 64 of
    // the sheet.
    const float turn = spin + angles::kHalfPi;
    SetBlendMode(blendMode, alpha);
    DrawImageRect(static_cast<int>(x + kOrbit * std::cos(turn) - kFrameCell / 2),
                  static_cast<int>(y + kOrbit * std::sin(turn) - kFrameCell / 2),
                  kFrameCell * frame, 0, kFrameCell, kFrameCell, image, 1, 0);
    SetBlendMode(BlendMode::None, 100);
}

// The curve time grows with the index: shot 0 gets 1.0 s and shot 3 gets 1.6 s.
void CCurveShotServant::FireFanShot(int fromX, int fromY, int index, float heading) {
    owner->CreateCurveShot(fromX, fromY, kCurveSpeed, heading,
                           kCurveTimeBase + kCurveTimePerIndex * static_cast<float>(index), side);
}
