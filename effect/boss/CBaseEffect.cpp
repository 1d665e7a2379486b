/*
 * Slides an image down at 50 px per second until its top reaches 51, then leaves it there; its
 * Update never clears alive.
 */
#include "effect/boss/CBaseEffect.h"

#include "platform/Platform.h"

namespace {
constexpr float kRestingTop = 51.0f;
constexpr int kSlideSpeed = 50;
constexpr int kAlpha = 50;
}  // namespace

CBaseEffect::CBaseEffect(CShooting* sceneOwner, int imageHandle, float left, float top)
    : CEffect(sceneOwner, imageHandle, kWidth, kHeight, left, top) {
    alpha = kAlpha;
    speed = kSlideSpeed;
}

void CBaseEffect::Update(float frameDelta) {
    // The last step is not clamped, so the resting place may lie a fraction of a step below 51.
    if (y < kRestingTop) {
        y += static_cast<float>(speed) * frameDelta;
    }
}

void CBaseEffect::Draw() {
    DrawImage(static_cast<int>(x), static_cast<int>(y), image, 1);
}
