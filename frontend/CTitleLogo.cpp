/*
 * Fades a logo piece and its shadow with two counters that run one after the other, one step a
 * frame.
 */
#include "frontend/CTitleLogo.h"

#include "platform/Platform.h"

namespace {
constexpr int kAlphaPerStep = 25;
constexpr int kAlphaBase = 5;
}  // namespace

void CTitleLogo::Update() {
    if (state == Appearing) {
        if (step < kLastStep) {
            ++step;
        } else if (secondStep < kLastStep) {
            ++secondStep;
        }
    } else if (state == Leaving) {
        // The shadow has to slide back fully before the piece starts to fade, ten frames for each.
        if (secondStep > 0) {
            --secondStep;
        } else if (step > 0) {
            --step;
        }
    }
}

void CTitleLogo::Draw(int piece, int shadow) const {
    if (step == 0) {
        return;
    }
    // The shadow goes first so that the piece covers it; secondStep is also its offset, up to 10
    // pixels right and down.
    SetBlendMode(BlendMode::Alpha, secondStep * kAlphaPerStep + kAlphaBase);
    DrawImageRotated(x + secondStep, y + secondStep, 1.0, 0.0, shadow, 1, 0);
    SetBlendMode(BlendMode::Alpha, step * kAlphaPerStep + kAlphaBase);
    DrawImageRotated(x, y, 1.0, 0.0, piece, 1, 0);
    SetBlendMode(BlendMode::None, 0);
}
