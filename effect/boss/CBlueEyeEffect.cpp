/*
 * Drifts a rotating additive image along a fixed heading while the shared fade cycle drives its
 * brightness.
 */
#include "effect/boss/CBlueEyeEffect.h"

#include "play/Angles.h"

namespace {
constexpr float kFadeInRate = 400.0f;
constexpr float kBrightest = 150.0f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kFadeOutRate = 200.0f;
}  // namespace

CBlueEyeEffect::CBlueEyeEffect(CShooting* sceneOwner, int imageHandle, float cx, float cy,
                               int driftSpeed, float direction, int sign)
    : CEffect(sceneOwner, imageHandle, kCell, kCell, cx, cy),
      heading(direction),
      spin(direction),
      spinSign(sign) {
    speed = driftSpeed;
}

void CBlueEyeEffect::Update(float frameDelta) {
    MoveAlong(heading, static_cast<float>(speed), frameDelta);
    StepFadeCycle(fade, {kFadeInRate, kBrightest, kHoldSeconds, kFadeOutRate, true}, frameDelta);
    // spin starts at the heading and counts up by one radian per second. The sign is applied only
    // when drawing, so with spinSign -1 the eye turns the other way and also starts from the
    // mirrored angle.
    spin = angles::WrapTurnOnce(spin + frameDelta);
}

void CBlueEyeEffect::Draw() {
    DrawRotatedImage(BlendMode::Add, static_cast<int>(fade), scale,
                     static_cast<float>(spinSign) * spin);
}
