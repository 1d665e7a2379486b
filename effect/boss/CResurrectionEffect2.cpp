/*
 * Runs a glow of constant scale through fade-in, hold and fade-out, turning it by two radians per
 * second in whatever state it is. The shared fade helpers report when a ramp is done, and that
 * report moves the state on. Finished is set together with alive = 0, so a further update would
 * change nothing but the angle.
 */
#include "effect/boss/CResurrectionEffect2.h"

#include "play/Angles.h"

namespace {
constexpr float kTurnRate = 2.0f;
constexpr float kFadeRate = 400.0f;
constexpr float kBrightest = 200.0f;
constexpr float kHoldStepSeconds = 0.1f;
constexpr int kHoldSteps = 9;
}  // namespace

CResurrectionEffect2::CResurrectionEffect2(CShooting* sceneOwner, int imageHandle, float cx,
                                           float cy, float startScale, float turn, float startFade)
    : CEffect(sceneOwner, imageHandle, kCell, kCell, cx, cy),
      scale(startScale),
      fade(startFade),
      angle(turn) {}

void CResurrectionEffect2::Update(float frameDelta) {
    angle = angles::WrapTurnOnce(angle + kTurnRate * frameDelta);
    switch (state) {
        case FadingIn:
            if (FadeUp(fade, kFadeRate, kBrightest, frameDelta)) {
                state = Holding;
                counter = 0;
            }
            break;
        case Holding:
            if (TimerPassed(frameDelta, kHoldStepSeconds)) {
                ++counter;
                // The counter starts at 0 and must exceed 9, so the tenth step of 0.1 s ends the
                // hold.
                if (counter > kHoldSteps) {
                    counter = 0;
                    state = FadingOut;
                }
            }
            break;
        case FadingOut:
            if (FadeDown(fade, kFadeRate, frameDelta)) {
                state = Finished;
                alive = 0;
            }
            break;
        default:
            break;
    }
}

void CResurrectionEffect2::Draw() {
    DrawRotatedImage(BlendMode::Add, static_cast<int>(fade), scale, angle);
}
