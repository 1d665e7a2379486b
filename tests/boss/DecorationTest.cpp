// The lights and the magic circle that bosses carry: their orbits, pulses
// and modes, stepped on their own.
#include <gtest/gtest.h>

#include <cmath>

#include "boss/decoration/CBossMgCir.h"
#include "boss/decoration/CBossOption.h"
#include "boss/decoration/CBossOption2.h"
#include "play/Angles.h"

namespace {

TEST(BossDecoration, ALightGoesRoundItsEllipseAndPulsesWithItsAngle) {
    CBossOption option(nullptr, -1, 0.0f, 0.0f, {4.2f, 0.8f, 0.2f, 1.0f, 70, 10});
    EXPECT_EQ(option.alpha, 150);
    option.Follow(0.5f, 200, 150);
    // The start angle 0.2 plus half a second at 4.2 gives the stored 2.3. The light's own offset
    // of 1.0 is added only for drawing, so position and alpha use 3.3: x is about 130.9, y about
    // 148.4, alpha 137.
    const float theta = 0.2f + 0.5f * 4.2f + 1.0f;
    EXPECT_FLOAT_EQ(option.orbitAngle, 0.2f + 2.1f);
    EXPECT_FLOAT_EQ(option.x, 200.0f + std::cos(theta) * 70.0f);
    EXPECT_FLOAT_EQ(option.y, 150.0f + std::sin(theta) * 10.0f);
    EXPECT_EQ(option.alpha, static_cast<int>(150.0f + std::sin(theta) * 80.0f));
}

// Follow takes off at most one turn a call: 5 s at 3.0 makes 15, less one turn about 8.72, still
// over a turn. Sine and cosine repeat, so the position is right all the same.
TEST(BossDecoration, AFrameLongerThanATurnLeavesTheAngleAboveAFullTurn) {
    CBossOption option(nullptr, -1, 0.0f, 0.0f, {3.0f, 1.0f, 0.0f, 0.5f, 40, 10});
    option.Follow(5.0f, 0, 0);
    EXPECT_FLOAT_EQ(option.orbitAngle, 15.0f - angles::kFullTurn);
    EXPECT_GT(option.orbitAngle, angles::kFullTurn);
    const float theta = option.orbitAngle + 0.5f;
    EXPECT_FLOAT_EQ(option.x, std::cos(theta) * 40.0f);
}

// Both axes use the sine, the height's 0.3 further on, which slants the ellipse. At angle 0.75 the
// light is near (134.1, 65.3); the height of -40 turns the rise upward.
TEST(BossDecoration, TheTiltedLightLagsItsHeightBehindItsWidth) {
    CBossOption2 option(nullptr, -1, 0.0f, 0.0f, {3.0f, 1.0f, 0.0f, -1.4f, 50, -40});
    option.Follow(0.25f, 100, 100);
    EXPECT_FLOAT_EQ(option.orbitAngle2, 0.75f);
    EXPECT_FLOAT_EQ(option.x, 100.0f + std::sin(0.75f) * 50.0f);
    EXPECT_FLOAT_EQ(option.y, 100.0f + std::sin(0.75f + 0.3f) * -40.0f);
    EXPECT_EQ(option.alpha, static_cast<int>(150.0f + std::cos(0.75f) * 80.0f));
    EXPECT_FLOAT_EQ(option.orbitAngle, 0.0f) << "the first orbit stands still";
}

// One circle is carried through the three modes, so each step starts from what the last one left.
// Breathing at angle 1.5 gives a scale of about 0.814 and alpha 229.
TEST(BossDecoration, TheMagicCircleBreathesGrowsInAndHides) {
    CBossMgCir circle(nullptr, -1, 0.0f, 0.0f, 3.0f, 0.8f, CBossMgCir::Breathing);
    circle.Follow(0.5f, 224, 141);
    EXPECT_FLOAT_EQ(circle.scale, std::cos(1.5f) * 0.2f + 0.8f);
    EXPECT_EQ(circle.alpha, static_cast<int>(150.0f + std::sin(1.5f) * 80.0f));
    EXPECT_EQ(circle.x, 224.0f);
    EXPECT_EQ(circle.y, 141.0f);

    // Growth is linear, 2.0 of scale and 500 of alpha a second, so 0.1 s from nothing gives 0.2
    // and 50.
    circle.mode = CBossMgCir::GrowingIn;
    circle.scale = 0.0f;
    circle.alpha = 0;
    circle.Follow(0.1f, 0, 0);
    EXPECT_FLOAT_EQ(circle.scale, 0.2f);
    EXPECT_EQ(circle.alpha, 50);
    // Already larger than its resting size: it snaps back at once and breathes again.
    circle.scale = 2.0f;
    // The frame that ends the growth sets exactly 0.8; the cosine swing starts with the next one.
    circle.Follow(0.01f, 0, 0);
    EXPECT_FLOAT_EQ(circle.scale, 0.8f);
    EXPECT_EQ(circle.mode, CBossMgCir::Breathing);

    circle.mode = CBossMgCir::Hidden;
    circle.Follow(0.01f, 0, 0);
    EXPECT_EQ(circle.scale, 0.0f);
    EXPECT_EQ(circle.alpha, 0);
}

}  // namespace
