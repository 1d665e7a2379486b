/*
 * Runs a light sideways at constant speed while its column cycles through 0 to 3, one step per
 * 0.05 s, until it leaves the kept range.
 */
#include "effect/boss/CBaseLightEffect.h"

namespace {
constexpr int kAlpha = 150;
constexpr float kCellSeconds = 0.05f;
constexpr int kLastColumn = 3;
constexpr float kKeepLeft = -10.0f;
constexpr float kKeepRight = 458.0f;
}  // namespace

CBaseLightEffect::CBaseLightEffect(CShooting* sceneOwner, int imageHandle, float left, float top,
                                   int runSpeed, int runDirection)
    : CEffect(sceneOwner, imageHandle, kCell, kCell, left, top), direction(runDirection) {
    alpha = kAlpha;
    speed = runSpeed;
}

void CBaseLightEffect::Update(float frameDelta) {
    x += static_cast<float>(speed) * frameDelta * static_cast<float>(direction);
    // Both edges are tested whatever the direction, so a light has to start between -10 and 458 or
    // it may die on its first update.
    if (x < kKeepLeft || x > kKeepRight) {
        alive = 0;
    }
    if (TimerPassed(frameDelta, kCellSeconds, true)) {
        frameX = frameX >= kLastColumn ? 0 : frameX + 1;
    }
}

void CBaseLightEffect::Draw() {
    DrawCell(BlendMode::Add, alpha);
}
