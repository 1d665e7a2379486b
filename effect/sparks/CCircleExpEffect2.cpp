/*
 * Runs in two phases told apart by `state`: slow growth at full strength, then growth ten times as
 * fast while `fade` drains. From 250 at 120 per second, the second phase lasts about 2.1 s.
 */
#include "effect/sparks/CCircleExpEffect2.h"

namespace {
constexpr float kSwellSeconds = 2.0f;
constexpr float kBurstGrowthRate = 10.0f;
constexpr float kFadeRate = 120.0f;
}  // namespace

CCircleExpEffect2::CCircleExpEffect2(CShooting* sceneOwner, int imageHandle, float cx, float cy)
    : CEffect(sceneOwner, imageHandle, kCell, kCell, cx, cy) {}

void CCircleExpEffect2::Update(float frameDelta) {
    if (state == Swelling) {
        scale += frameDelta;
        timer += frameDelta;
        if (timer > kSwellSeconds) {
            state = Bursting;
        }
        // Leaving here keeps `fade` untouched until the burst begins.
        return;
    }
    scale += kBurstGrowthRate * frameDelta;
    if (FadeDown(fade, kFadeRate, frameDelta)) {
        alive = 0;
    }
}

void CCircleExpEffect2::Draw() {
    DrawRotatedImage(BlendMode::Alpha, static_cast<int>(fade), scale, 0.0f);
}
