/*
 * Shrinks a ring by 10 scale units per second while its fade climbs to at most 255. The scale
 * alone sets the lifetime: a start of 5 lasts half a second, however bright the ring has become.
 */
#include "effect/boss/CResurrectionEffect.h"

#include <cmath>

namespace {
constexpr float kShrinkRate = 10.0f;
constexpr float kFadeInRate = 300.0f;
constexpr float kBrightest = 255.0f;
}  // namespace

CResurrectionEffect::CResurrectionEffect(CShooting* sceneOwner, int imageHandle, float cx, float cy,
                                         float startScale, float turn, float startFade)
    : CEffect(sceneOwner, imageHandle, kCell, kCell, cx, cy),
      scale(startScale),
      fade(startFade),
      angle(turn) {}

void CResurrectionEffect::Update(float frameDelta) {
    scale -= kShrinkRate * frameDelta;
    fade = std::fmin(fade + kFadeInRate * frameDelta, kBrightest);
    if (scale <= 0.0f) {
        fade = 0.0f;
        alive = 0;
    }
}

void CResurrectionEffect::Draw() {
    DrawRotatedImage(BlendMode::Alpha, static_cast<int>(fade), scale, angle);
}
