/*
 * Draws one strip of the sheet and leaves the rest to CStageTitleEffect, whose Update drives
 * `alpha`, `slide` and the end of the effect.
 */
#include "effect/titles/CStageMscTitleEffect.h"

#include "platform/Platform.h"

namespace {
constexpr int kLineWidth = 181;
constexpr int kLineHeight = 15;
}  // namespace

CStageMscTitleEffect::CStageMscTitleEffect(CShooting* sceneOwner, int imageHandle, float left,
                                           float top, int row)
    : CStageTitleEffect(sceneOwner, imageHandle, left, top) {
    // Selects a 15 px strip: row 1 is read from 15 px down the sheet.
    frameY = row;
}

void CStageMscTitleEffect::Draw() {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawImageRect(static_cast<int>(x - static_cast<float>(slide)), static_cast<int>(y), 0,
                  kLineHeight * frameY, kLineWidth, kLineHeight, image, 1, 0);
    SetBlendMode(BlendMode::None, 100);
}
