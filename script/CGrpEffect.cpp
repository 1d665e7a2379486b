/*
 * Shrinks a picture from double size to its own size, with scale as the only clock: Zoom lowers it
 * and clears animating at the end, and Draw derives both opacity and angle from it.
 */
#include "script/CGrpEffect.h"

#include <numbers>

#include "platform/Platform.h"

namespace {
constexpr float kOpaque = 255.0f;
constexpr double kTurn = 2.0 * std::numbers::pi;
}  // namespace

CGrpEffect::CGrpEffect(int picture, int centreX, int centreY, int turns)
    : image(picture), x(centreX), y(centreY), spins(turns) {}

CGrpEffect::~CGrpEffect() {
    FreeImage(image, 0);
}

bool CGrpEffect::Zoom(float frameDelta) {
    scale -= kZoomSpeed * frameDelta;
    if (scale < 1.0f) {
        scale = 1.0f;
        animating = 0;
        return true;
    }
    return false;
}

void CGrpEffect::Draw() const {
    if (animating == 0) {
        DrawImageRotated(x, y, 1.0, 0.0, image, 1, 0);
        return;
    }
    // Runs from 0 to 1 as scale falls from 2 to 1: at scale 1.5 it is 0.5, which gives alpha 127
    // and half of the turns.
    const float grown = kStartScale - scale;
    SetBlendMode(BlendMode::Alpha, static_cast<int>(grown * kOpaque));
    DrawImageRotated(x, y, scale, grown * spins * kTurn, image, 1, 0);
    SetBlendMode(BlendMode::None, 0);
}
