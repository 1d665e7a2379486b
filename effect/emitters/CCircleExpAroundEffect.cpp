/*
 * Closes a ring in on a point, sows pairs of exploding shots around it and fades out. Update walks
 * through the three states in order, and the shared counter both times the sowing and sets the
 * angle of the next pair. The shots are made through the scene, so they do not depend on the ring
 * after that.
 */
#include "effect/emitters/CCircleExpAroundEffect.h"

#include <algorithm>
#include <cmath>

#include "enemy/bullets/BulletLook.h"
#include "play/Angles.h"
#include "play/CShooting.h"

namespace {
constexpr int kAlpha = 100;
constexpr float kFadeInRate = 100.0f;
constexpr float kBrightest = 100.0f;
constexpr float kClosedScale = 0.8f;
constexpr float kSowPeriod = 0.1f;
constexpr float kSowStep = angles::kPi * 0.125f;
constexpr float kSowRadius = 120.0f;
constexpr int kLastSowing = 40;
constexpr float kFadeOutRate = 500.0f;
}  // namespace

CCircleExpAroundEffect::CCircleExpAroundEffect(CShooting* sceneOwner, int imageHandle, float cx,
                                               float cy, float firstAngle)
    : CEffect(sceneOwner, imageHandle, kCell, kCell, cx, cy), baseAngle(firstAngle) {
    alpha = kAlpha;
}

void CCircleExpAroundEffect::Update(float frameDelta) {
    switch (state) {
        case Closing:
            fade = std::min(fade + kFadeInRate * frameDelta, kBrightest);
            scale -= frameDelta;
            // Scale falls from 1.5 to 0.8 at one per second, so closing takes about 0.7 s. The
            // fade has reached only about 70 by then and keeps that value while sowing.
            if (scale <= kClosedScale) {
                scale = kClosedScale;
                state = Sowing;
                alpha = kAlpha;
                counter = 0;
            }
            break;
        case Sowing:
            if (TimerPassed(frameDelta, kSowPeriod)) {
                // The pair is sown before the counter moves, so the first one lies exactly along
                // baseAngle.
                SowPair();
                ++counter;
                // Counts 0 to 40 are sown, which gives 41 pairs in about 4.1 s.
                if (counter > kLastSowing) {
                    state = Fading;
                }
            }
            break;
        default:
            fade -= kFadeOutRate * frameDelta;
            if (fade < 0.0f) {
                fade = 0.0f;
                alive = 0;
            }
            break;
    }
}

void CCircleExpAroundEffect::SowPair() {
    // With baseAngle 0, counter 4 gives a quarter turn, and the two shots land 120 px below and
    // above the centre.
    const float turn = static_cast<float>(counter) * kSowStep + baseAngle;
    for (int i = 0; i < 2; ++i) {
        const float angle = static_cast<float>(i) * angles::kPi + turn;
        owner->CreateExplosionShot(
            static_cast<int>(static_cast<float>(static_cast<int>(std::cos(angle) * kSowRadius)) +
                             x),
            static_cast<int>(static_cast<float>(static_cast<int>(std::sin(angle) * kSowRadius)) +
                             y),
            0, bulletcolour::Blue);
    }
}

void CCircleExpAroundEffect::Draw() {
    DrawRotatedImage(BlendMode::Alpha, static_cast<int>(fade), scale, 0.0f);
}
