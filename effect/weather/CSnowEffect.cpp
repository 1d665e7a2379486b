#include "effect/weather/CSnowEffect.h"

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
    spin = WrapAngle(spin + spinRate * frameDelta);
    switch (counter) {
        case FadingIn:
            if (FadeUp(fade, static_cast<float>(fadeInRate), static_cast<float>(alpha),
                       frameDelta)) {
                counter = Holding;
                timer = 0.0f;
            }
            break;
        case Holding:
            if (TimerPassed(frameDelta, holdSeconds)) {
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

void CSnowEffect::Draw() {
    DrawRotatedImage(2, static_cast<int>(fade), scale, spin);
}
