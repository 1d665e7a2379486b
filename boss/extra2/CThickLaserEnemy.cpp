/*
 * Drives a laser column through four states. Update changes width and fade, and Draw turns them
 * into the quad and its alpha. The hit rectangle grows with width while the column opens and is
 * taken away before the fade-out. IsGone stays false even at fade 0, so the object does not end
 * itself.
 */
#include "boss/extra2/CThickLaserEnemy.h"

#include <algorithm>

#include "platform/Platform.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kCellWidth = 192;
constexpr int kCellHeight = 480;
constexpr HitRect kNoBody{-800, -800, -799, -799};
constexpr int kLife = 460000;
constexpr float kCharge = 0.8f;
constexpr float kWidenRate = 5.0f;
constexpr float kBrightenRate = 600.0f;
constexpr float kBurn = 1.5f;
constexpr float kFadeRate = 200.0f;
constexpr float kBodyHalfWidth = 75.0f;
constexpr int kDrawnHalfWidth = 96;
}  // namespace

CThickLaserEnemy::CThickLaserEnemy(CShooting* sceneOwner, int sheet, int left, int top)
    : CEnemy(sceneOwner, sheet, kCellWidth, kCellHeight, left, top, kNoBody, kBossShotMargin, 0,
             0) {
    life = kLife;
    maxLife = kLife;
    killScore = 0;
    invincible = true;
}

void CThickLaserEnemy::Update(float frameDelta) {
    timer += frameDelta;
    switch (state) {
        case Charging:
            if (timer > kCharge) {
                owner->PlaySe(se::RingBurst);
                state = Widening;
            }
            break;
        case Widening: {
            // The two finish apart: width needs 0.95 / 5 = 0.19 s, fade 155 / 600 = 0.26 s, so the
            // brightening decides when burning starts.
            width = std::min(width + kWidenRate * frameDelta, 1.0f);
            fade = std::min(fade + kBrightenRate * frameDelta, 255.0f);
            const int half = static_cast<int>(kBodyHalfWidth * width);
            // Centred on x like the quad in Draw. At full width it is 150 across against 192
            // drawn, so the outer 21 on each side do not hit.
            bodyRect = {-half, 0, half, kCellHeight};
            if (width >= 1.0f && fade >= 255.0f) {
                timer = 0.0f;
                state = Burning;
            }
            break;
        }
        case Burning:
            if (timer > kBurn) {
                bodyRect = kNoBody;
                state = Fading;
            }
            break;
        default:
            fade = std::max(fade - kFadeRate * frameDelta, 0.0f);
            break;
    }
}

void CThickLaserEnemy::Draw() {
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int half = static_cast<int>(kDrawnHalfWidth * width);
    SetBlendMode(BlendMode::Alpha, static_cast<int>(fade));
    DrawImageQuad(left - half, top, left + half, top, left + half, top + kCellHeight, left - half,
                  top + kCellHeight, image, 1);
    SetBlendMode(BlendMode::None, 100);
}
