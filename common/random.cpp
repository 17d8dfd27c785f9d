#include "common/random.h"

#include <chrono>

double RandomSource::next() {
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void RandomSource::reseedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    seed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

RandomSource& programRandom() {
    static RandomSource random;
    return random;
}
