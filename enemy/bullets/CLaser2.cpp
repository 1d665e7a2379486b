/*
 * Lets CLaser take its full step, then adjusts a glow by the state that step left. The glow's
 * strength rises while charging, stays as it is through the opening and holding states, and falls
 * while fading; its cells cycle in every state.
 */
#include "enemy/bullets/CLaser2.h"

#include "platform/Platform.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"

namespace {
constexpr int kGlowImage = 40;
constexpr int kGlowCell = 32;
constexpr int kGlowRow = 0;
constexpr int kGlowFrames = 3;
constexpr float kGlowFrameTime = 0.15f;
constexpr float kGlowRate = 600.0f;
constexpr float kGlowBrightest = 250.0f;
constexpr float kGlowOffsetX = 16.0f;
constexpr float kGlowOffsetY = 20.0f;
}  // namespace

CLaser2::CLaser2(CShooting* sceneOwner, int centreX, int centreY, float chargeTime, float holdTime,
                 int fadePerSecond)
    : CLaser(sceneOwner, centreX, centreY, chargeTime, holdTime, fadePerSecond),
      chargeImage(sceneOwner->images->Get(kGlowImage)) {}

void CLaser2::Move(float frameDelta) {
    CLaser::Move(frameDelta);
    if (state == Charging) {
        chargeFade += kGlowRate * frameDelta;
        // At 600 a second the cap of 250 is reached after about 0.42 s. A shorter charge leaves
        // the glow weaker: 0.2 s gives about 120.
        if (chargeFade > kGlowBrightest) {
            chargeFade = kGlowBrightest;
        }
    } else if (state == Fading) {
        // Falls at its own pace, whatever the beam's fade rate, so the two need not end together.
        chargeFade -= kGlowRate * frameDelta;
        if (chargeFade < 0.0f) {
            chargeFade = 0.0f;
        }
    }
    chargeTimer += frameDelta;
    if (chargeTimer >= kGlowFrameTime) {
        chargeTimer = 0.0f;
        chargeFrame = (chargeFrame + 1) % kGlowFrames;
    }
}

void CLaser2::Draw() {
    SetBlendMode(BlendMode::Alpha, static_cast<int>(chargeFade));
    DrawImageRect(static_cast<int>(x - kGlowOffsetX), static_cast<int>(y - kGlowOffsetY),
                  kGlowCell * chargeFrame, kGlowCell * kGlowRow, kGlowCell, kGlowCell, chargeImage,
                  1, 0);
    SetBlendMode(BlendMode::None, 100);
    // Comes last so that the beam and orb cover the glow; it sets its own blend mode.
    CLaser::Draw();
}
