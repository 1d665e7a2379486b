// Deterministic random numbers for the art: the same seed gives the same
// picture on every machine (no library distributions, whose output varies).
#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace imagegen {

class Random {
  public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    // A generator for one file, so that a file's pixels do not depend on
    // which other files were drawn before it.
    static Random ForFile(std::uint32_t seed, std::string_view path);

    // Uniform in [0, 1).
    double Unit() { return engine_() * (1.0 / 4294967296.0); }
    // Uniform in [low, high).
    double Range(double low, double high) { return low + (high - low) * Unit(); }
    // Uniform integer in [0, count).
    int Below(int count) { return static_cast<int>(Unit() * count); }

  private:
    std::mt19937 engine_;
};

}  // namespace imagegen
