/*
 * Spreads one seed over 624 words of state and serves them in turn, each scrambled on its way out
 * while the stored word stays as it was. Seed leaves the index at the end, so the first draw
 * renews the whole block before reading it.
 */
#include "play/CRand.h"

namespace {
constexpr int kShift = 397;
constexpr std::uint32_t kMatrix = 0x9908b0dfu;
constexpr std::uint32_t kUpperMask = 0x80000000u;
constexpr std::uint32_t kLowerMask = 0x7fffffffu;
constexpr std::uint32_t kInitMultiplier = 1812433253u;
}  // namespace

void CRand::Seed(std::uint32_t seed) {
    state[0] = seed;
    for (int i = 1; i < kStateSize; ++i) {
        const std::uint32_t previous = state[i - 1];
        state[i] = kInitMultiplier * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(i);
    }
    index = kStateSize;
}

void CRand::Twist() {
    for (int i = 0; i < kStateSize; ++i) {
        const std::uint32_t y =
            (state[i] & kUpperMask) | (state[(i + 1) % kStateSize] & kLowerMask);
        // From i = 227 on, this index wraps to words already renewed in this pass, so the loop
        // must run upward.
        std::uint32_t next = state[(i + kShift) % kStateSize] ^ (y >> 1);
        if ((y & 1u) != 0) {
            next ^= kMatrix;
        }
        state[i] = next;
    }
    index = 0;
}

std::uint32_t CRand::NextUnsigned() {
    if (index >= kStateSize) {
        Twist();
    }
    std::uint32_t y = state[index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}
