/*
 * Moves a step counter up or down on a timer and derives the drawing alpha from it.
 */
#include "frontend/CTitleFader.h"

namespace {
constexpr float kStepTime = 0.03f;
constexpr int kAlphaPerStep = 25;
constexpr int kAlphaBase = 5;
}  // namespace

// Leaves step alone, so a fade reversed midway carries on from there.
void CTitleFader::Start(int newState, float timerStart) {
    state = newState;
    timer = timerStart;
}

void CTitleFader::Update(float frameDelta) {
    if (state != FadingIn && state != FadingOut) {
        return;
    }
    timer += frameDelta;
    if (timer <= kStepTime) {
        return;
    }
    timer = 0.0f;
    if (state == FadingIn && step < kLastStep) {
        ++step;
    } else if (state == FadingOut && step > 0) {
        --step;
    }
}

int CTitleFader::Alpha() const {
    // Ranges from 5 at step 0 to 255 at step 10.
    return step * kAlphaPerStep + kAlphaBase;
}
