/*
 * Plays the portrait through three phases in Update: Rising, Holding and Leaving. Alpha, not
 * position, ends the first and last phase, while counted timer steps end the middle one. Draw only
 * combines the resulting offset, alpha and scale.
 */
#include "effect/boss/CCutInEffect.h"

namespace {
constexpr float kRiseSpeed = 200.0f;
constexpr float kFadeInRate = 900.0f;
constexpr int kHeldAlpha = 200;
constexpr float kHoldStepSeconds = 0.1f;
constexpr int kHoldSteps = 2;
constexpr float kFadeOutRate = 700.0f;
constexpr float kSwellRate = 3.0f;
// The portrait turns about this point of its top-left.
constexpr float kPivotX = 100.0f;
constexpr float kPivotY = 200.0f;
}  // namespace

CCutInEffect::CCutInEffect(CShooting* sceneOwner, int imageHandle, float left, float top)
    : CEffect(sceneOwner, imageHandle, 0, 0, left, top, kPortraitRect) {
    alpha = 0;
}

void CCutInEffect::Update(float frameDelta) {
    switch (state) {
        case Rising:
            offsetY -= kRiseSpeed * frameDelta;
            alpha = static_cast<int>(static_cast<float>(alpha) + kFadeInRate * frameDelta);
            // At 900 per second alpha passes 200 after roughly a quarter of a second, so the
            // portrait climbs about 45 to 50 px of its 100 px offset and holds there.
            if (alpha > kHeldAlpha) {
                state = Holding;
                alpha = kHeldAlpha;
                counter = 0;
                timer = 0.0f;
            }
            break;
        case Holding:
            if (TimerPassed(frameDelta, kHoldStepSeconds)) {
                ++counter;
                // The third step passes the test, which makes the hold about 0.3 s.
                if (counter > kHoldSteps) {
                    state = Leaving;
                }
            }
            break;
        default:
            alpha = static_cast<int>(static_cast<float>(alpha) - kFadeOutRate * frameDelta);
            scale += kSwellRate * frameDelta;
            // Alpha may be negative here, but the list drops the effect in the same pass, before
            // it could be drawn.
            if (alpha < 0) {
                alive = 0;
            }
            break;
    }
}

void CCutInEffect::Draw() {
    DrawRotatedImageAt(static_cast<int>(x + kPivotX), static_cast<int>(y + offsetY + kPivotY),
                       BlendMode::Alpha, alpha, scale, 0.0f);
}
