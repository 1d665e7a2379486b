/*
 * Raises the label steadily while `fade` climbs to 255 and drops straight back, with `counter`
 * holding the phase. At 800 per second the two fades last about 0.64 s together, in which the
 * label rises about 32 px.
 */
#include "effect/titles/CStringEffect.h"

namespace {
constexpr float kFadeRate = 800.0f;
constexpr float kOpaque = 255.0f;
constexpr int kRiseSpeed = 50;
}  // namespace

CStringEffect::CStringEffect(CShooting* sceneOwner, int imageHandle, float left, float top, int row)
    : CEffect(sceneOwner, imageHandle, kCellWidth, kCellHeight, left, top) {
    speed = kRiseSpeed;
    frameY = row;
}

void CStringEffect::Update(float frameDelta) {
    // A finished label neither moves nor fades if Update is called again.
    if (counter == Finished) {
        return;
    }
    y -= static_cast<float>(speed) * frameDelta;
    if (counter == FadingIn) {
        if (FadeUp(fade, kFadeRate, kOpaque, frameDelta)) {
            counter = FadingOut;
            timer = 0.0f;
        }
    } else if (FadeDown(fade, kFadeRate, frameDelta)) {
        counter = Finished;
        alive = 0;
    }
}

void CStringEffect::Draw() {
    DrawCell(BlendMode::Alpha, static_cast<int>(fade));
}
