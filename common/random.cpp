#include "common/random.h"

#include <chrono>

namespace {

RandomSource*& currentSource() {
    static RandomSource generator;
    static RandomSource* current = &generator;
    return current;
}

}  // namespace

double RandomSource::next() {
    // The top 53 bits times 2^-53: the largest result is 1 - 2^-53, so 1 is never reached.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void RandomSource::reseedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    seed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

RandomSource& programRandom() {
    return *currentSource();
}

ProgramRandomStandIn::ProgramRandomStandIn(RandomSource& source) : previous_(currentSource()) {
    currentSource() = &source;
}

ProgramRandomStandIn::~ProgramRandomStandIn() {
    currentSource() = previous_;
}
