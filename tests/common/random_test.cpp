#include "common/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

TEST(Random, DrawsAreIn0To1WithFiftyThreeBits) {
    RandomSource random(7);
    double low = 1, high = 0;
    for (int i = 0; i < 100000; ++i) {
        const double u = random.next();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        // Scaling by 2^53 is exact in a double, so the result is whole only if u is a multiple of
        // 2^-53.
        const double scaled = std::ldexp(u, 53);
        ASSERT_EQ(scaled, std::floor(scaled));
        low = std::min(low, u);
        high = std::max(high, u);
    }
    EXPECT_LT(low, 0.001);
    EXPECT_GT(high, 0.999);
}

TEST(Random, SeedingRepeatsTheSequence) {
    RandomSource a(42), b(1);
    b.seed(42);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.next(), b.next());

    RandomSource fixed(1), clocked(1);
    clocked.reseedFromClock();
    std::set<double> fixedDraws, clockedDraws;
    for (int i = 0; i < 4; ++i) {
        fixedDraws.insert(fixed.next());
        clockedDraws.insert(clocked.next());
    }
    EXPECT_NE(fixedDraws, clockedDraws);
}

TEST(Random, OneProgramGenerator) {
    EXPECT_EQ(&programRandom(), &programRandom());
    programRandom().seed(9);
    RandomSource same(9);
    EXPECT_EQ(programRandom().next(), same.next());

    RandomSource other(3);
    {
        const ProgramRandomStandIn standIn(other);
        EXPECT_EQ(&programRandom(), &other);
    }
    EXPECT_NE(&programRandom(), &other);
    EXPECT_EQ(programRandom().next(), same.next()) << "the program's generator goes on";
}

}  // namespace
