/*
 * Shrinks the ring to normal size while it brightens, then leaves later fades to the base class.
 */
#include "frontend/CTitleRing.h"

#include "platform/Platform.h"

namespace {
constexpr float kZoomPerFrame = 0.2f;
}  // namespace

void CTitleRing::StartZoom() {
    state = ZoomingIn;
    step = 0;
    scale = kStartScale;
}

void CTitleRing::Update(float frameDelta) {
    // The state stays ZoomingIn after the tenth step, holding the ring until Start sets a fade.
    if (state != ZoomingIn) {
        CTitleFader::Update(frameDelta);
        return;
    }
    if (step < kLastStep) {
        scale -= kZoomPerFrame;
        ++step;
    }
    if (step >= kLastStep) {
        // Sets exactly 1, whatever rounding the repeated subtraction left.
        scale = 1.0f;
    }
}

void CTitleRing::Draw(int image) const {
    if (step == 0) {
        return;
    }
    SetBlendMode(BlendMode::Add, Alpha());
    DrawImageRotated(kX, kY, scale, 0.0, image, 1, 0);
    SetBlendMode(BlendMode::None, 0);
}
