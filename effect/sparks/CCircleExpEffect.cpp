/*
 * Grows the ring by 10 in scale per second while its alpha drains, and ends it when the alpha runs
 * out. The starting alpha therefore sets the lifetime: 150 lasts about half a second.
 */
#include "effect/sparks/CCircleExpEffect.h"

namespace {
constexpr float kGrowthRate = 10.0f;
constexpr float kFadeRate = 300.0f;
}  // namespace

CCircleExpEffect::CCircleExpEffect(CShooting* sceneOwner, int imageHandle, float cx, float cy,
                                   float startScale, int startAlpha)
    : CEffect(sceneOwner, imageHandle, kCell, kCell, cx, cy), scale(startScale) {
    alpha = startAlpha;
}

void CCircleExpEffect::Update(float frameDelta) {
    scale += kGrowthRate * frameDelta;
    // The fraction is dropped each frame, so 150 less 4.8 becomes 145.
    alpha = static_cast<int>(static_cast<float>(alpha) - kFadeRate * frameDelta);
    if (alpha <= 0) {
        alpha = 0;
        alive = 0;
    }
}

void CCircleExpEffect::Draw() {
    DrawRotatedImage(BlendMode::Add, alpha, scale, 0.0f);
}
