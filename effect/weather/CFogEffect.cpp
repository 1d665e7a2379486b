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
    switch (counter) {
        case FadingIn:
            if (FadeUp(fade, static_cast<float>(fadeInRate), static_cast<float>(alpha),
                       frameDelta)) {
                counter = Holding;
                timer = 0.0f;
            }
            break;
        case Holding:
            if (TimerPassed(frameDelta, kHoldSeconds)) {
                counter = FadingOut;
            }
            break;
        case FadingOut:
            if (FadeDown(fade, kFadeOutRate, frameDelta)) {
                counter = Finished;
                alive = 0;
            }
            break;
        default:
            break;
    }
    if (y > kGoneBelow) {
        alive = 0;
    }
}

void CFogEffect::Draw() {
    DrawRotatedImage(1, static_cast<int>(fade), 1.0f, 0.0f);
}
