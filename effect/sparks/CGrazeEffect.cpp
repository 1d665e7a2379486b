/*
 * Flies in a straight line while `fade` drains, and ends when it is empty. From 160 at 200 per
 * second it lives about 0.8 s and covers about 120 px.
 */
#include "effect/sparks/CGrazeEffect.h"

namespace {
constexpr int kFlySpeed = 150;
constexpr float kFadeRate = 200.0f;
}  // namespace

CGrazeEffect::CGrazeEffect(CShooting* sceneOwner, int imageHandle, float left, float top,
                           int colour, float direction)
    : CEffect(sceneOwner, imageHandle, kCell, kCell, left, top), heading(direction) {
    speed = kFlySpeed;
    // DrawCell takes its column from here.
    frameX = colour;
}

void CGrazeEffect::Update(float frameDelta) {
    MoveAlong(heading, static_cast<float>(speed), frameDelta);
    if (FadeDown(fade, kFadeRate, frameDelta)) {
        alive = 0;
    }
}

void CGrazeEffect::Draw() {
    DrawCell(BlendMode::Alpha, static_cast<int>(fade));
}
