/*
 * Runs a chain link through glow, hold and fade by way of `fade`, which Draw uses as the blend
 * strength. From 0 it reaches 230 in about 0.58 s, holds for 1 s, falls to 150 in 0.2 s more and
 * ends about 0.38 s later, so a link lasts a little over 2 s.
 */
#include "enemy/bullets/CEnemyChainShot.h"

namespace {
constexpr float kFadeRate = 400.0f;
constexpr float kFullFade = 230.0f;
constexpr float kHoldTime = 1.0f;
constexpr float kHarmlessFade = 150.0f;
}  // namespace

CEnemyChainShot::CEnemyChainShot(CShooting* sceneOwner, int centreX, int centreY,
                                 int pixelsPerSecond, float heading)
    : CEnemyBullet(sceneOwner, Look::Chain, 0, centreX, centreY, heading) {
    speed = pixelsPerSecond;
}

void CEnemyChainShot::Move(float frameDelta) {
    switch (state) {
        case Glowing:
            fade += kFadeRate * frameDelta;
            if (fade >= kFullFade) {
                fade = kFullFade;
                timer = 0.0f;
                state = Holding;
            }
            break;
        case Holding:
            timer += frameDelta;
            if (timer > kHoldTime) {
                state = Fading;
            }
            break;
        case Fading:
            fade -= kFadeRate * frameDelta;
            if (fade < kHarmlessFade) {
                // From here on the link is only for show; it stays in play until the fade reaches
                // zero.
                active = false;
                state = Harmless;
            }
            break;
        default:
            fade -= kFadeRate * frameDelta;
            if (fade <= 0.0f) {
                dead = true;
            }
            break;
    }
}
