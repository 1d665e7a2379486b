/*
 * Advances one spin angle per step and takes the drawing turn, the pulse and the breath from it;
 * the angle moves on in every mode, even while the circle is hidden.
 */
#include "boss/decoration/CBossMgCir.h"

#include <algorithm>
#include <cmath>

#include "play/Angles.h"

namespace {
constexpr float kPulse = 80.0f;
constexpr float kBreath = 0.2f;
constexpr float kGrowAlphaRate = 500.0f;
constexpr float kGrowScaleRate = 2.0f;
constexpr int kOpaque = 255;
}  // namespace

CBossMgCir::CBossMgCir(CShooting* sceneOwner, int sheet, float left, float top, float turnRate,
                       float restingScale, int startMode)
    : CEffect(sceneOwner, sheet, kCell, kCell, left, top),
      scale(restingScale),
      baseScale(restingScale),
      angularSpeed(turnRate),
      mode(startMode) {
    alpha = kBaseAlpha;
}

void CBossMgCir::Follow(float frameDelta, int cx, int cy) {
    spinAngle = angles::WrapTurnOnce(spinAngle + frameDelta * angularSpeed);
    switch (mode) {
        case Breathing:
            // With a base alpha of 150 the alpha swings between 70 and 230, while the scale stays
            // within 0.2 of baseScale.
            alpha = static_cast<int>(static_cast<float>(baseAlpha) + std::sin(spinAngle) * kPulse);
            scale = std::cos(spinAngle) * kBreath + baseScale;
            break;
        case GrowingIn:
            alpha = std::min(alpha + static_cast<int>(frameDelta * kGrowAlphaRate), kOpaque);
            // Growth starts from the current scale, so that must be below baseScale first, like
            // the 0 that Hidden leaves; from 0 to a baseScale of 1 takes half a second.
            scale += frameDelta * kGrowScaleRate;
            if (scale >= baseScale) {
                scale = baseScale;
                mode = Breathing;
            }
            break;
        case Hidden:
            scale = 0.0f;
            alpha = 0;
            break;
        default:
            break;
    }
    x = static_cast<float>(cx);
    y = static_cast<float>(cy);
}

void CBossMgCir::Draw() {
    DrawRotatedImage(BlendMode::Add, alpha, scale, spinAngle);
}
