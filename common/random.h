#pragma once

#include <cstdint>
#include <random>

// Uniform draws in [0, 1) with 53-bit resolution.
class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed = 1) : engine_(seed) {}
    virtual ~RandomSource() = default;
    virtual double next();
    void seed(std::uint64_t seed) { engine_.seed(seed); }
    virtual void reseedFromClock();

  private:
    std::mt19937_64 engine_;
};

// The one generator both programs draw from.
RandomSource& programRandom();

// While it lives, programRandom() is `source` instead (tests hand the program their numbers).
class ProgramRandomStandIn {
  public:
    explicit ProgramRandomStandIn(RandomSource& source);
    ~ProgramRandomStandIn();
    ProgramRandomStandIn(const ProgramRandomStandIn&) = delete;
    ProgramRandomStandIn& operator=(const ProgramRandomStandIn&) = delete;

  private:
    RandomSource* previous_;
};
