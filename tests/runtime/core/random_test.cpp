// The seedable random source behind every draw of the game.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "runtime/core/Random.h"

namespace {

// Checks the random source by replaying seeds and by sampling. Whole sequences are collected with
// draws() and compared, while range() is called often enough to show its ends and its spread. The
// seeds are fixed, so the sampled counts are the same on each run and the tolerance cannot fail
// now and then.
std::vector<double> draws(rt::Random& r, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(r.next());
    return v;
}

TEST(RandomTest, SameSeedSameSequence) {
    rt::Random a(1), b(1), c(2);
    const auto first = draws(a, 200);
    EXPECT_EQ(first, draws(b, 200));
    EXPECT_NE(first, draws(c, 200));
    a.reseed(1);
    EXPECT_EQ(first, draws(a, 200)) << "reseeding restarts the sequence";
    for (double d : first) {
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
}

TEST(RandomTest, RangeIsInclusiveAtBothEndsAndEven) {
    rt::Random r(1);
    constexpr int kDraws = 60000;
    std::array<int, 6> counts{};
    for (int i = 0; i < kDraws; ++i) {
        int v = r.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        // Shifts -2..3 to the indexes 0..5; the ASSERTs above end the test before a stray value
        // could index outside the array.
        ++counts[v + 2];
    }
    // Expects 10000 hits per value, give or take 500.
    for (int c : counts) EXPECT_NEAR(c, kDraws / 6, kDraws / 6 * 0.05);
}

TEST(RandomTest, DegenerateRanges) {
    rt::Random r(1);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(r.range(7, 7), 7);
        EXPECT_EQ(r.range(5, 2), 5) << "an inverted range gives its low end";
    }
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 1000; ++i) {
        int v = r.range(0, 1);
        sawLo |= v == 0;
        sawHi |= v == 1;
    }
    EXPECT_TRUE(sawLo && sawHi);
}

}  // namespace
