/*
 * Moves a flake along its heading while turning it and stepping its fade, until it falls below the
 * field. The constructor leaves heading, spin rate and scale at their defaults, so the creation
 * code sets them before the first Update.
 */
#include "effect/weather/CSnowEffect.h"

#include "play/Angles.h"

namespace {
constexpr float kFadeOutRate = 140.0f;
constexpr float kGoneBelow = 530.0f;
}  // namespace

CSnowEffect::CSnowEffect(CShooting* sceneOwner, int imageHandle, float cx, float cy,
                         int targetAlpha, float hold)
    : CEffect(sceneOwner, imageHandle, kCell, kCell, cx, cy), holdSeconds(hold) {
    alpha = targetAlpha;
}

void CSnowEffect::Update(float frameDelta) {
    MoveAlong(heading, static_cast<float>(speed), frameDelta);
    spin = angles::WrapTurnOnce(spin + spinRate * frameDelta);
    StepFadeCycle(fade,
                  {static_cast<float>(fadeInRate), static_cast<float>(alpha), holdSeconds,
                   kFadeOutRate, false},
                  frameDelta);
    if (y > kGoneBelow) {
        alive = 0;
    }
}

void CSnowEffect::Draw() {
    // Uses `fade`; `alpha` holds only the target.
    DrawRotatedImage(BlendMode::Add, static_cast<int>(fade), scale, spin);
}
