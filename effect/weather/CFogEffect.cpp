/*
 * Drives a fog bank: each Update sinks it, steps `fade` towards the strength kept in `alpha`, and
 * drops it once low enough; Draw blends with `fade`.
 */
#include "effect/weather/CFogEffect.h"

namespace {
constexpr int kSinkSpeed = 120;
constexpr float kHoldSeconds = 1.0f;
constexpr float kFadeOutRate = 80.0f;
constexpr float kGoneBelow = 580.0f;
}  // namespace

CFogEffect::CFogEffect(CShooting* sceneOwner, int imageHandle, float cx, float cy, int targetAlpha,
                       int rate)
    : CEffect(sceneOwner, imageHandle, kCell, kCell, cx, cy), fadeInRate(rate) {
    alpha = targetAlpha;
    speed = kSinkSpeed;
}

void CFogEffect::Update(float frameDelta) {
    y += static_cast<float>(speed) * frameDelta;
    StepFadeCycle(fade,
                  {static_cast<float>(fadeInRate), static_cast<float>(alpha), kHoldSeconds,
                   kFadeOutRate, false},
                  frameDelta);
    // y is the centre, so the 160-pixel cell's top edge has passed 500 by now.
    if (y > kGoneBelow) {
        alive = 0;
    }
}

void CFogEffect::Draw() {
    DrawRotatedImage(BlendMode::Alpha, static_cast<int>(fade), 1.0f, 0.0f);
}
