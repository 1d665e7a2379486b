/*
 * Gives effects their common drawing, movement and timing. A fade cycle runs on `counter`:
 * StepFadeCycle ramps the caller's value with FadeUp and FadeDown, times the hold between them
 * with TimerPassed, and clears `alive` at the end. `counter` and `timer` are shared state, so an
 * effect in a fade cycle cannot use them for anything else meanwhile.
 */
#include "effect/CEffect.h"

#include <cmath>

#include "platform/Platform.h"

CEffect::CEffect(CShooting* sceneOwner, int imageHandle, int cellWidth, int cellHeight, float left,
                 float top, HitRect box)
    : owner(sceneOwner),
      image(imageHandle),
      width(cellWidth),
      height(cellHeight),
      hitRect(box),
      x(left),
      y(top) {}

void CEffect::Draw() {
    DrawCell(BlendMode::Alpha, alpha);
}

void CEffect::DrawCell(BlendMode mode, int parameter) const {
    SetBlendMode(mode, parameter);
    // The source corner is the cell index times the cell size: with 32 by 32 cells, cell (2, 1)
    // starts at (64, 32).
    DrawImageRect(static_cast<int>(x), static_cast<int>(y), width * frameX, height * frameY, width,
                  height, image, 1, 0);
    // Puts blending back so that this effect's mode does not carry over to what is drawn next.
    SetBlendMode(BlendMode::None, 100);
}

void CEffect::DrawRotatedImage(BlendMode mode, int parameter, float scale, float angle) const {
    DrawRotatedImageAt(static_cast<int>(x), static_cast<int>(y), mode, parameter, scale, angle);
}

void CEffect::DrawRotatedImageAt(int centreX, int centreY, BlendMode mode, int parameter,
                                 float scale, float angle) const {
    SetBlendMode(mode, parameter);
    DrawImageRotated(centreX, centreY, scale, angle, image, 1, 0);
    SetBlendMode(BlendMode::None, 100);
}

void CEffect::MoveAlong(float heading, float pixelsPerSecond, float frameDelta) {
    x += std::cos(heading) * pixelsPerSecond * frameDelta;
    y += std::sin(heading) * pixelsPerSecond * frameDelta;
}

// The restart drops any overshoot: with a limit of 0.1 and frames of 0.03 it passes at 0.12, and
// the next count starts from 0.
bool CEffect::TimerPassed(float frameDelta, float limit, bool inclusive) {
    timer += frameDelta;
    if (inclusive ? timer >= limit : timer > limit) {
        timer = 0.0f;
        return true;
    }
    return false;
}

void CEffect::StepFadeCycle(float& fade, const FadeCycle& cycle, float frameDelta) {
    switch (counter) {
        case FadingIn:
            if (FadeUp(fade, cycle.fadeInRate, cycle.brightest, frameDelta)) {
                counter = Holding;
                // The hold must not inherit time that was counted earlier.
                timer = 0.0f;
            }
            break;
        case Holding:
            if (TimerPassed(frameDelta, cycle.holdSeconds, cycle.holdInclusive)) {
                counter = FadingOut;
            }
            break;
        case FadingOut:
            if (FadeDown(fade, cycle.fadeOutRate, frameDelta)) {
                counter = Finished;
                alive = 0;
            }
            break;
        default:
            break;
    }
}

// The clamp also pulls down a value that starts above target, and reports it as done.
bool CEffect::FadeUp(float& value, float rate, float target, float frameDelta) {
    value += rate * frameDelta;
    if (value >= target) {
        value = target;
        return true;
    }
    return false;
}

bool CEffect::FadeDown(float& value, float rate, float frameDelta) {
    value -= rate * frameDelta;
    if (value <= 0.0f) {
        value = 0.0f;
        return true;
    }
    return false;
}
