/*
 * Holds the timed moves of the dialogue as table rows keyed by engine mode. CText::Step looks its
 * mode up with Find, and StepAnimation adds the row's step values once per step and finally writes
 * its end values. Steps times step value has to land on or next to the end value, or the part
 * jumps at the end.
 */
#include "script/TextAnimation.h"

#include "script/CText.h"

namespace textanimation {
namespace {
constexpr int kFadeSteps = 16;
constexpr int kStepForwardSteps = 3;
constexpr int kBoxSteps = 20;

// Portraits fade in sliding 16 px toward the middle; to the front they move
// a further 15 px in and 15 px up.
constexpr int kRest = CText::kPortraitY;
constexpr int kRaised = 45;
constexpr int kOpaque = 255;
// The offset reaches 16 * 1 = 16, but alpha would sum to 16 * 16 = 256, so the end value sets it
// to 255.
constexpr PortraitMove kLeftFadeIn{1, 0, 16, 16, kRest, kOpaque, std::nullopt};
// Hidden is an end value, so the portrait keeps its state while it fades.
constexpr PortraitMove kLeftFadeOut{-1, 0, -16, 0, kRest, 0, CText::Hidden};
constexpr PortraitMove kRightFadeIn{-1, 0, 16, -16, kRest, kOpaque, std::nullopt};
constexpr PortraitMove kRightFadeOut{1, 0, -16, 0, kRest, 0, CText::Hidden};
// Continues from the end of the fade-in: the offset goes to 16 + 3 * 5 = 31 and y to 60 - 3 * 5 =
// 45.
constexpr PortraitMove kLeftToFront{5, -5, 0, 31, kRaised, std::nullopt, std::nullopt};
constexpr PortraitMove kLeftToBack{-5, 5, 0, 16, kRest, std::nullopt, std::nullopt};
constexpr PortraitMove kRightToFront{-5, -5, 0, -31, kRaised, std::nullopt, std::nullopt};
constexpr PortraitMove kRightToBack{5, 5, 0, -16, kRest, std::nullopt, std::nullopt};
// Twenty steps of 8 cover the 160 px from y 500 to 340.
constexpr BoxMove kBoxIn{-8, CText::kBoxX, CText::kBoxRaisedY, true};
constexpr BoxMove kBoxOut{8, CText::kBoxX, CText::kBoxLoweredY, false};

constexpr Animation kAnimations[] = {
    {CText::BoxIn, kBoxSteps, nullptr, nullptr, &kBoxIn},
    {CText::BoxOut, kBoxSteps, nullptr, nullptr, &kBoxOut},
    {CText::LeftFadeIn, kFadeSteps, &kLeftFadeIn, nullptr, nullptr},
    {CText::LeftFadeOut, kFadeSteps, &kLeftFadeOut, nullptr, nullptr},
    {CText::RightFadeIn, kFadeSteps, nullptr, &kRightFadeIn, nullptr},
    {CText::RightFadeOut, kFadeSteps, nullptr, &kRightFadeOut, nullptr},
    {CText::BothFadeIn, kFadeSteps, &kLeftFadeIn, &kRightFadeIn, nullptr},
    {CText::BothFadeOut, kFadeSteps, &kLeftFadeOut, &kRightFadeOut, nullptr},
    {CText::LeftToFront, kStepForwardSteps, &kLeftToFront, nullptr, nullptr},
    {CText::LeftToBack, kStepForwardSteps, &kLeftToBack, nullptr, nullptr},
    {CText::RightToFront, kStepForwardSteps, nullptr, &kRightToFront, nullptr},
    {CText::RightToBack, kStepForwardSteps, nullptr, &kRightToBack, nullptr},
    {CText::BothToFront, kStepForwardSteps, &kLeftToFront, &kRightToFront, nullptr},
    {CText::BothToBack, kStepForwardSteps, &kLeftToBack, &kRightToBack, nullptr},
};
}  // namespace

// Null tells Step that a mode, such as Ended or StoppedForBoss, has no timed move.
const Animation* Find(int mode) {
    for (const Animation& animation : kAnimations) {
        if (animation.mode == mode) {
            return &animation;
        }
    }
    return nullptr;
}

}  // namespace textanimation
