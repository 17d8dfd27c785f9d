#pragma once

#include <cstdint>
#include <random>

// Uniform draws in [0, 1) with 53-bit resolution.
class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed = 1) : engine_(seed) {}
    double next();
    void seed(std::uint64_t seed) { engine_.seed(seed); }
    void reseedFromClock();

  private:
    std::mt19937_64 engine_;
};

// The one generator both programs draw from.
RandomSource& programRandom();
