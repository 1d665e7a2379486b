/*
 * Spreads a wing by raising its scale at the given growth rate, and ends it by counting cells
 * rather than by its alpha.
 */
#include "effect/boss/CWingEffect.h"

#include <algorithm>

namespace {
constexpr int kAlpha = 150;
constexpr float kSlowScale = 1.5f;
constexpr float kFadeRate = 400.0f;
constexpr float kCellSeconds = 0.05f;
constexpr int kCells = 30;
}  // namespace

CWingEffect::CWingEffect(CShooting* sceneOwner, int imageHandle, float cx, float cy, float rate,
                         float turn)
    : CEffect(sceneOwner, imageHandle, kCell, kCell, cx, cy), angle(turn), growth(rate) {
    alpha = kAlpha;
}

void CWingEffect::Update(float frameDelta) {
    // From scale 1.5 on, growth halves and the fade begins. With growth 3 that is reached after
    // 0.4 s, and alpha 150 is spent at most 0.375 s later, well before thirty cells have passed.
    if (scale >= kSlowScale) {
        scale += growth * frameDelta * 0.5f;
        alpha = static_cast<int>(static_cast<float>(alpha) - kFadeRate * frameDelta);
    } else {
        scale += growth * frameDelta;
    }
    if (TimerPassed(frameDelta, kCellSeconds, true)) {
        ++counter;
        ++frameX;
        if (frameX >= kCells) {
            alive = 0;
        }
    }
}

// The fade may pass 0 before the wing's time is up; a spent wing draws nothing.
void CWingEffect::Draw() {
    DrawRotatedImage(BlendMode::Add, std::max(alpha, 0), scale, angle);
}
