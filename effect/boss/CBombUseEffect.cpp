/*
 * Spins and swells a ring on each update, first at constant alpha and then fading, until alpha
 * falls below 0 and the effect ends.
 */
#include "effect/boss/CBombUseEffect.h"

#include "play/Angles.h"

namespace {
constexpr int kAlpha = 100;
constexpr float kFadeRate = 100.0f;
// The image is 128 pixels across: size in pixels to draw scale.
constexpr float kSizeToScale = 0.0078125f;
}  // namespace

CBombUseEffect::CBombUseEffect(CShooting* sceneOwner, int imageHandle, float cx, float cy)
    : CEffect(sceneOwner, imageHandle, kCell, kCell, cx, cy) {
    alpha = kAlpha;
}

void CBombUseEffect::Update(float frameDelta) {
    angle = angles::RestartAtTurn(angle + spinRate * frameDelta);
    size += growth * frameDelta;
    if (state == Growing) {
        // With targetSize left at its default of 0 the first growth step already passes this test,
        // and fading starts on the next update. The size keeps growing during the fade.
        if (size > 2.0f * targetSize) {
            state = Fading;
        }
        return;
    }
    alpha = static_cast<int>(static_cast<float>(alpha) - kFadeRate * frameDelta);
    if (alpha < 0) {
        alpha = 0;
        alive = 0;
    }
}

void CBombUseEffect::Draw() {
    DrawRotatedImage(BlendMode::Alpha, alpha, size * kSizeToScale,
                     static_cast<float>(spinSign) * angle);
}
