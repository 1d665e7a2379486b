// The four wraps differ only at their edges, and each family of objects relies
// on its own: folding them into one would move spinning sprites and bullets.
#include <gtest/gtest.h>

#include <cmath>

#include "play/Angles.h"

namespace {

using angles::kFullTurn;

// One input angle with the result expected from each of the four wraps, in the order the test
// calls them.
struct WrapCase {
    const char* name;
    float angle;
    float once;
    float remainder;
    float into;
    float restart;
};

// At exactly a full turn the first two wraps keep the angle and the last two give 0. At three
// turns and a half radian, WrapTurnOnce takes off a single turn and leaves two, the two remainder
// wraps leave about 0.5, and RestartAtTurn drops the excess. Below zero, WrapIntoTurn alone adds a
// turn.
TEST(Angles, EachWrapKeepsItsOwnEdges) {
    const float justPast = kFullTurn + 0.25f;
    const float threeTurns = 3.0f * kFullTurn + 0.5f;
    const WrapCase cases[] = {
        {"inside a turn", 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
        {"exactly a full turn", kFullTurn, kFullTurn, kFullTurn, 0.0f, 0.0f},
        {"just past a turn", justPast, justPast - kFullTurn, std::fmod(justPast, kFullTurn),
         std::fmod(justPast, kFullTurn), 0.0f},
        {"several turns in one frame", threeTurns, threeTurns - kFullTurn,
         std::fmod(threeTurns, kFullTurn), std::fmod(threeTurns, kFullTurn), 0.0f},
        {"below zero", -0.5f, -0.5f, -0.5f, kFullTurn - 0.5f, -0.5f},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Exact comparison is intended: the expected values come from the same float arithmetic,
        // and a tolerance could hide a changed edge.
        EXPECT_EQ(angles::WrapTurnOnce(c.angle), c.once);
        EXPECT_EQ(angles::WrapTurnRemainder(c.angle), c.remainder);
        EXPECT_EQ(angles::WrapIntoTurn(c.angle), c.into);
        EXPECT_EQ(angles::RestartAtTurn(c.angle), c.restart);
    }
}

TEST(Angles, AroundZeroTakesMinusPiButNotPi) {
    using angles::kPi;
    // The result lies in the half-open range from -kPi up to but not including kPi. For example,
    // 1.5 kPi loses a turn to become -0.5 kPi, and -4 gains one to become about 2.28.
    const struct {
        float angle;
        float wrapped;
    } cases[] = {
        {0.5f, 0.5f},
        {kPi, -kPi},
        {-kPi, -kPi},
        {1.5f * kPi, -0.5f * kPi},
        {-4.0f, -4.0f + kFullTurn},
        {2.0f * kFullTurn + 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_NEAR(angles::WrapAroundZero(c.angle), c.wrapped, 1e-5f);
    }
}

TEST(Angles, TheDegreeIsTheGamesOwnNotPiOver180) {
    // A degree here is 3.14 / 180, so 180 of them fall about 0.0016 short of kPi. Swapping in the
    // exact value would shift angles built from it.
    EXPECT_FLOAT_EQ(angles::kDegree * 180.0f, 3.14f);
    EXPECT_NE(angles::kDegree, angles::kPi / 180.0f);
}

}  // namespace
