/*
 * Keeps an option unit beside the ship and paces its fire. SetPosition and Follow turn the ship's
 * position into the unit's own x and y, and Follow also sets the spin and blend mode that Draw
 * reads. closeIn counts the steps the unit has been drawn in and carries over between frames, so
 * leaving slow flight walks it back out gradually.
 */
#include "player/options/CShotServant.h"

#include "platform/Platform.h"
#include "play/Angles.h"
#include "player/CJiki.h"

namespace {
constexpr int kAlpha = 200;
constexpr float kCloseStepTime = 0.02f;
constexpr int kCloseStepPixels = 4;
}  // namespace

CShotServant::CShotServant(CShooting* scene, int imageHandle, int fromLeft, int fromTop,
                           int unitSide)
    : CEffect(scene, imageHandle, kCellSize, kCellSize, 0.0f, 0.0f),
      side(unitSide),
      offsetX(fromLeft),
      offsetY(fromTop) {
    alpha = kAlpha;
}

void CShotServant::Draw() {
    DrawRotatedImage(blendMode, alpha, 1.0f, spin);
}

void CShotServant::SetPosition(int ax, int ay) {
    closeIn = 0;
    closeTimer = 0.0f;
    x = static_cast<float>(ax + offsetX);
    y = static_cast<float>(ay + offsetY);
}

void CShotServant::Follow(float frameDelta, int ax, int ay, int divisor) {
    wobble = angles::WrapTurnOnce(wobble + wobbleRate * frameDelta);
    spin = static_cast<float>(side) * wobble;
    // The timer is never reset here: once it has run up, the unit moves a step every frame.
    if (divisor == CJiki::kSlowDivisor) {
        if (closeIn < kMaxCloseIn) {
            closeTimer += frameDelta;
            if (closeTimer > kCloseStepTime) {
                ++closeIn;
            }
        }
        blendMode = BlendMode::Add;
    } else {
        if (closeIn > 0) {
            closeTimer += frameDelta;
            if (closeTimer > kCloseStepTime) {
                --closeIn;
            }
        }
        blendMode = BlendMode::Alpha;
    }
    // Fully closed in, the pull is 4 * 5 = 20 pixels. Multiplying by side moves the right unit
    // left and the left unit right.
    const int pull = kCloseStepPixels * closeIn;
    x = static_cast<float>(ax + offsetX - pull * side);
    y = static_cast<float>(ay + offsetY - (slidesUp ? pull : 0));
}

bool CShotServant::FireTimerDue(float interval, float frameDelta) {
    timer += frameDelta;
    if (timer < interval) {
        return false;
    }
    // The overshoot is dropped, so the gap is the interval rounded up to whole frames: 0.125 s at
    // 60 frames a second takes 8 frames.
    timer = 0.0f;
    return true;
}

float CShotServant::Heading(float offset) const {
    return angles::kUp + offset * static_cast<float>(side);
}
