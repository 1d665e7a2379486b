// The game's random generator: the standard 32-bit Mersenne Twister.
#pragma once

#include <array>
#include <cstdint>

class CRand {
  public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    CRand() { Seed(kDefaultSeed); }
    explicit CRand(std::uint32_t seed) { Seed(seed); }

    void Seed(std::uint32_t seed);
    std::uint32_t NextUnsigned();
    // The next output as a signed value, so `Next() % n` lies in -(n-1)..n-1.
    std::int32_t Next() { return static_cast<std::int32_t>(NextUnsigned()); }

  private:
    static constexpr int kStateSize = 624;
    void Twist();

    std::array<std::uint32_t, kStateSize> state{};
    int index = kStateSize;
};
