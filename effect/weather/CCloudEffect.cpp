/*
 * Fades a cloud in, holds it and fades it out, with `counter` as the phase. Each Update first
 * measures the distance to the player, and coming close enough switches to the faster Clearing
 * fade. Signal writes the same `counter` from outside.
 */
#include "effect/weather/CCloudEffect.h"

#include "play/CShooting.h"

namespace {
constexpr float kFadeInRate = 200.0f;
constexpr float kBrightest = 255.0f;
constexpr float kHoldSeconds = 1.0f;
constexpr float kFadeOutRate = 100.0f;
constexpr float kClearRate = 500.0f;
}  // namespace

CCloudEffect::CCloudEffect(CShooting* sceneOwner, int imageHandle, float cx, float cy)
    : CEffect(sceneOwner, imageHandle, kCell, kCell, cx, cy) {}

void CCloudEffect::Update(float frameDelta) {
    const CShooting::ScreenPoint player = owner->GetPlayerCentre();
    const int dy = static_cast<int>(y - static_cast<float>(player.y));
    const int dx = static_cast<int>(x - static_cast<float>(player.x));
    // Comparing squares avoids a square root. It runs before the switch, so nearness overrides the
    // current phase in the same frame.
    if (dy * dy + dx * dx <= kClearDistanceSquared) {
        counter = Clearing;
    }
    switch (counter) {
        case FadingIn:
            if (FadeUp(fade, kFadeInRate, kBrightest, frameDelta)) {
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
        case Clearing:
            // From full brightness, clearing takes about 0.5 s against about 2.5 s for the normal
            // fade.
            if (FadeDown(fade, counter == Clearing ? kClearRate : kFadeOutRate, frameDelta)) {
                counter = Finished;
                alive = 0;
            }
            break;
        default:
            break;
    }
}

// `n` is taken as a phase unchecked; a value without a case leaves the cloud as it is until the
// player comes near.
void CCloudEffect::Signal(int n) {
    counter = n;
}

void CCloudEffect::Draw() {
    DrawRotatedImage(BlendMode::Alpha, static_cast<int>(fade), 1.0f, 0.0f);
}
