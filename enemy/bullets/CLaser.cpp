/*
 * Step walks a one-way chain of states on a shared timer, raising the alpha and the sheet column
 * as the beam opens and lowering the alpha as it fades. Move then decides by the alpha, not by the
 * state, whether the beam hurts, and lays its hit objects through the scene. HitColumn gives the
 * same area as a single box, so it has to change together with LayHitColumn.
 */
#include "enemy/bullets/CLaser.h"

#include "platform/Platform.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"

namespace {
constexpr int kBeamImage = 1;
constexpr int kOrbImage = 2;
constexpr int kBeamWidth = 48;
constexpr int kBeamHeight = 640;
constexpr HitRect kHitRect{3, 3, 14, 14};
constexpr int kChargingAlpha = 120;
// A hit object lives 0.05 s, so at usual frame rates one column is gone before the next is laid.
constexpr float kHitPeriod = 0.1f;
constexpr float kOpenStep = 0.03f;
constexpr int kOpenAlpha = 100;
constexpr int kWidenAlpha = 35;
// At 10 pixels apart these span 350 pixels from the beam's top, while the beam image is 640 tall.
constexpr int kHitObjects = 35;
constexpr float kHitHalfWidth = 5.0f;
constexpr float kBeamTopOffset = 20.0f;
constexpr float kHitSpacing = 10.0f;
constexpr float kBeamHalfWidth = 24.0f;
constexpr float kOrbOffsetX = 31.0f;
constexpr float kOrbOffsetY = 32.0f;
}  // namespace

CLaser::CLaser(CShooting* sceneOwner, int centreX, int centreY, float chargeTime, float holdTime,
               int fadePerSecond)
    : CJikiShot(sceneOwner, sceneOwner->bulletImages->Get(kBeamImage), kBeamWidth, kBeamHeight,
                centreX, centreY, kHitRect),
      orbImage(sceneOwner->bulletImages->Get(kOrbImage)),
      hitTimer(kHitPeriod),
      delay(chargeTime),
      hold(holdTime),
      fadeRate(fadePerSecond) {
    // Equal to the threshold in Move, whose test is strict, so a charging beam lays nothing.
    alpha = kChargingAlpha;
    persistent = 1;
}

void CLaser::Move(float frameDelta) {
    Step(frameDelta);
    // Only the opened beam hurts, from the very frame it opens: the timer starts full.
    if (alpha > kChargingAlpha) {
        hitTimer += frameDelta;
        if (hitTimer > kHitPeriod) {
            hitTimer = 0.0f;
            LayHitColumn();
        }
    }
    CheckOut();
}

void CLaser::Step(float frameDelta) {
    switch (state) {
        case Charging:
            if (StateTimePassed(frameDelta, delay)) {
                state = Opening;
                ++frameX;
            }
            break;
        case Opening:
            if (StateTimePassed(frameDelta, kOpenStep)) {
                state = Widening;
                ++frameX;
                // Takes the alpha from 120 to 220, which is over the threshold, so the first
                // column is laid in this same frame. Widening then brings it to 255.
                alpha += kOpenAlpha;
            }
            break;
        case Widening:
            if (StateTimePassed(frameDelta, kOpenStep)) {
                state = Holding;
                ++frameX;
                alpha += kWidenAlpha;
            }
            break;
        case Holding:
            if (StateTimePassed(frameDelta, hold)) {
                state = Fading;
            }
            break;
        default:
            // The result is cut to a whole number each frame: 255 less 1.6 becomes 253. Once the
            // alpha is down to 120 the beam stops hurting, though it is still drawn.
            alpha = static_cast<int>(static_cast<float>(alpha) -
                                     static_cast<float>(fadeRate) * frameDelta);
            if (alpha <= 0) {
                dead = true;
            }
            break;
    }
}

bool CLaser::StateTimePassed(float frameDelta, float limit) {
    timer += frameDelta;
    // The time must exceed the limit, and any excess is dropped instead of being carried into the
    // next state.
    if (timer <= limit) {
        return false;
    }
    timer = 0.0f;
    return true;
}

collision::Box CLaser::HitColumn() const {
    // Cut to whole pixels as in LayHitColumn. For a point at (200, 100) the box runs from (195,
    // 80) to (205, 430).
    const float left = static_cast<float>(static_cast<int>(x - kHitHalfWidth));
    const float top = static_cast<float>(static_cast<int>(y - kBeamTopOffset));
    return {left, top, left + 2.0f * kHitHalfWidth,
            top + kHitSpacing * static_cast<float>(kHitObjects)};
}

void CLaser::LayHitColumn() {
    const int left = static_cast<int>(x - kHitHalfWidth);
    for (int i = 0; i < kHitObjects; ++i) {
        owner->CreateHitObject(
            left, static_cast<int>(y - kBeamTopOffset + kHitSpacing * static_cast<float>(i)));
    }
}

void CLaser::Draw() {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawImageRect(static_cast<int>(x - kBeamHalfWidth), static_cast<int>(y - kBeamTopOffset),
                  frameX * width, frameY * height, width, height, image, 1, 0);
    // Drawn before the blend mode is reset, so the orb brightens and fades with the beam.
    DrawImage(static_cast<int>(x - kOrbOffsetX), static_cast<int>(y - kOrbOffsetY), orbImage, 1);
    SetBlendMode(BlendMode::None, 100);
}
