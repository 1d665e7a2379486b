/*
 * Moves the background picture's alpha towards a dim or a bright level by a fixed amount each
 * frame and draws with it.
 */
#include "frontend/CTitleBG.h"

#include "platform/Platform.h"

namespace {
constexpr int kAlphaPerFrame = 16;
constexpr int kDimmed = 120;
constexpr int kBright = 255;
constexpr int kBrighteningStart = 150;
}  // namespace

void CTitleBG::SetState(int newState) {
    state = newState;
    // Dimming falls from 255 to 120 in nine frames; brightening climbs from 150 to 255 in seven.
    alpha = newState == Dimming ? kBright : kBrighteningStart;
}

void CTitleBG::Update() {
    if (state == Dimming) {
        alpha = alpha - kAlphaPerFrame < kDimmed ? kDimmed : alpha - kAlphaPerFrame;
    } else if (state == Brightening) {
        alpha = alpha + kAlphaPerFrame > kBright ? kBright : alpha + kAlphaPerFrame;
    }
}

void CTitleBG::Draw(int image) const {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawImage(0, 0, image, 0);
    SetBlendMode(BlendMode::None, 0);
}
