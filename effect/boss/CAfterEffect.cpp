/*
 * Shows one fixed cell additively and dims it through the shared FadeDown step; once that reports
 * the end, alive drops to 0 and the list lets go of it.
 */
#include "effect/boss/CAfterEffect.h"

namespace {
constexpr float kFadeRate = 150.0f;
}  // namespace

CAfterEffect::CAfterEffect(CShooting* sceneOwner, int imageHandle, float left, float top,
                           int column, int row)
    : CEffect(sceneOwner, imageHandle, kCell, kCell, left, top) {
    frameX = column;
    frameY = row;
}

void CAfterEffect::Update(float frameDelta) {
    if (FadeDown(fade, kFadeRate, frameDelta)) {
        alive = 0;
    }
}

void CAfterEffect::Draw() {
    DrawCell(BlendMode::Add, static_cast<int>(fade));
}
