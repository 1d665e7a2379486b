/*
 * Keeps the spark in polar form, a growing `radius` and a turning `angle`, and derives x and y
 * from the fixed centre every frame. That makes the path a spiral. Fading out or leaving the keep
 * area ends it, whichever comes first.
 */
#include "effect/sparks/CGetDmgEffect.h"

#include <cmath>

#include "play/Angles.h"

namespace {
constexpr float kFadeRate = 100.0f;
constexpr float kKeepLeft = 20.0f;
constexpr float kKeepTop = 11.0f;
constexpr float kKeepRight = 428.0f;
constexpr float kKeepBottom = 470.0f;
}  // namespace

CGetDmgEffect::CGetDmgEffect(CShooting* sceneOwner, int imageHandle, int cx, int cy, float start)
    : CEffect(sceneOwner, imageHandle, kCell, kCell, static_cast<float>(cx),
              static_cast<float>(cy)),
      angle(start),
      centreX(cx),
      centreY(cy) {}

void CGetDmgEffect::Update(float frameDelta) {
    radius += static_cast<float>(radialSpeed) * frameDelta;
    // At 5 rad/s a 1/60 s frame turns about 0.08 rad, far below a full turn, so one wrap per frame
    // is enough.
    angle = angles::WrapTurnOnce(angle + angularSpeed * frameDelta);
    x = std::cos(angle) * radius + static_cast<float>(centreX);
    y = std::sin(angle) * radius + static_cast<float>(centreY);
    alpha = static_cast<int>(static_cast<float>(alpha) - kFadeRate * frameDelta);
    if (alpha <= 0) {
        alive = 0;
    }
    if (x > kKeepRight || x < kKeepLeft || y > kKeepBottom || y < kKeepTop) {
        alive = 0;
    }
}

void CGetDmgEffect::Draw() {
    DrawRotatedImage(BlendMode::Add, alpha, 1.0f, 0.0f);
}
