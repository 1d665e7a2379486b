/*
 * Pins the random generator to the standard 32-bit Mersenne Twister sequence, then checks that
 * seeding restarts it and that signed draws keep their sign. Any change to the numbers drawn from
 * a given seed shows up here.
 */
#include "play/CRand.h"

#include <gtest/gtest.h>

TEST(CRand, MatchesTheReferenceMersenneTwisterOutputs) {
    CRand rand;  // unseeded draws use the reference default seed
    EXPECT_EQ(rand.NextUnsigned(), 3499211612u);
    EXPECT_EQ(rand.NextUnsigned(), 581869302u);
    EXPECT_EQ(rand.NextUnsigned(), 3890346734u);
    // Three draws are done and this loop makes 9996 more, so the next is the 10000th, the value
    // the C++ standard gives for a default-seeded mt19937.
    for (int i = 3; i < 9999; ++i) {
        rand.NextUnsigned();
    }
    EXPECT_EQ(rand.NextUnsigned(), 4123659995u);
}

TEST(CRand, ReseedingRestartsTheSequence) {
    CRand rand(30);
    const std::uint32_t first = rand.NextUnsigned();
    rand.NextUnsigned();
    rand.Seed(30);
    EXPECT_EQ(rand.NextUnsigned(), first);
    rand.Seed(CRand::kDefaultSeed);
    EXPECT_EQ(rand.NextUnsigned(), 3499211612u);
}

TEST(CRand, SignedRemaindersCanBeNegative) {
    CRand rand;
    // 3499211612 read as signed is -795755684.
    const std::int32_t value = rand.Next();
    EXPECT_EQ(value, -795755684);
    // C++ division truncates toward zero, so the remainder takes the sign of the value: -108 here.
    EXPECT_EQ(value % 154, -795755684 % 154);
    EXPECT_LT(value % 154, 0);
    // The lowest possible remainder is -153, so adding 154 gives at least 1; here it gives 46.
    EXPECT_GE(value % 154 + 154, 1);
}
