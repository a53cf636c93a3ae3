/*
 * Checks the easing functions on their own, without a clock or a context. A table of curve values
 * at three inner points drives the parameterised tests, which scale those values to several spans
 * and also check both ends. Two plain tests follow: one works out a single curve by hand, the
 * other samples whole curves for their lowest and highest values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>

#include "runtime/time/Easing.h"

using namespace rt::ease;

namespace {

struct Curve {
    const char* name;
    rt::Easing fn;
    // Values of the unit curve (b 0, c 1, d 1) at t = 0.25, 0.5, 0.75.
    double at[3];
};

// Reference values from an independent evaluation of the classic formulas.
const Curve kCurves[] = {
    {"NoneEaseNone", &None::easeNone, {0.25, 0.5, 0.75}},
    {"NoneEaseIn", &None::easeIn, {0.25, 0.5, 0.75}},
    {"NoneEaseOut", &None::easeOut, {0.25, 0.5, 0.75}},
    {"NoneEaseInOut", &None::easeInOut, {0.25, 0.5, 0.75}},
    {"RegularEaseIn", &Regular::easeIn, {0.0625, 0.25, 0.5625}},
    {"RegularEaseOut", &Regular::easeOut, {0.4375, 0.75, 0.9375}},
    {"RegularEaseInOut", &Regular::easeInOut, {0.125, 0.5, 0.875}},
    {"StrongEaseIn", &Strong::easeIn, {0.0009765625, 0.03125, 0.2373046875}},
    {"StrongEaseOut", &Strong::easeOut, {0.7626953125, 0.96875, 0.9990234375}},
    {"StrongEaseInOut", &Strong::easeInOut, {0.015625, 0.5, 0.984375}},
    {"ElasticEaseIn", &Elastic::easeIn, {-0.005524271728, -0.015625, 0.088388347648}},
    {"ElasticEaseOut", &Elastic::easeOut, {0.911611652352, 1.015625, 1.005524271728}},
    {"ElasticEaseInOut", &Elastic::easeInOut, {0.011969444424, 0.5, 0.988030555576}},
    {"BackEaseIn", &Back::easeIn, {-0.0641365625, -0.0876975, 0.1825903125}},
    {"BackEaseOut", &Back::easeOut, {0.8174096875, 1.0876975, 1.0641365625}},
    {"BackEaseInOut", &Back::easeInOut, {-0.09968184375, 0.5, 1.09968184375}},
    {"BounceEaseIn", &Bounce::easeIn, {0.02734375, 0.234375, 0.52734375}},
    {"BounceEaseOut", &Bounce::easeOut, {0.47265625, 0.765625, 0.97265625}},
    {"BounceEaseInOut", &Bounce::easeInOut, {0.1171875, 0.5, 0.8828125}},
};

// GoogleTest finds this through the namespace of Curve and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Curve& k, std::ostream* os) { *os << k.name; }

// Begin, change and duration as game code passes them: offsets, falling values, seconds.
struct Span {
    double b, c, d;
};
// The spans cover a falling value, a negative begin and durations other than 1, so a function that
// ignores one of its arguments fails on at least one of them.
const Span kSpans[] = {{0, 1, 1}, {10, -4, 2}, {-350, 620, 0.8}, {1, 0.4, 0.5}};

class EasingCurve : public ::testing::TestWithParam<Curve> {};

TEST_P(EasingCurve, EndsAtBeginAndBeginPlusChange) {
    const Curve& k = GetParam();
    for (const Span& s : kSpans) {
        EXPECT_NEAR(k.fn(0, s.b, s.c, s.d), s.b, 1e-12) << "b " << s.b << " c " << s.c << " d " << s.d;
        EXPECT_NEAR(k.fn(s.d, s.b, s.c, s.d), s.b + s.c, 1e-12) << "b " << s.b << " c " << s.c << " d " << s.d;
    }
}

TEST_P(EasingCurve, MatchesReferenceScaledToAnySpan) {
    const Curve& k = GetParam();
    const double fractions[3] = {0.25, 0.5, 0.75};
    for (const Span& s : kSpans)
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(k.fn(fractions[i] * s.d, s.b, s.c, s.d), s.b + s.c * k.at[i], 1e-9 * (1 + std::abs(s.c)))
                << "t " << fractions[i] << " of d " << s.d << ", b " << s.b << " c " << s.c;
}

INSTANTIATE_TEST_SUITE_P(AllFamilies, EasingCurve, ::testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Easing, RegularEaseOutCoversEightNinthsAfterTwoThirdsOfTheTime) {
    // One third of the time is left, so the curve stands at 1 - (1/3)^2 = 8/9, about 0.8889. On
    // the second span that is 100 + 90 * 8/9 = 180.
    EXPECT_NEAR(Regular::easeOut(1, 0, 1, 1.5), 0.889, 5e-4);
    EXPECT_NEAR(Regular::easeOut(1, 100, 90, 1.5), 180, 1e-9);
}

// The sampled extremes of a curve over [0, d] on the unit span.
std::pair<double, double> range(rt::Easing fn) {
    // Both start at 0, so lo is never above 0 and hi never below it, whatever the curve does.
    double lo = 0, hi = 0;
    for (int i = 0; i <= 1000; ++i) {
        double v = fn(i / 1000.0, 0, 1, 1);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return {lo, hi};
}

TEST(Easing, ElasticAndBackOvershootWhereTheOthersStayInside) {
    EXPECT_GT(range(&Elastic::easeOut).second, 1.03);
    EXPECT_LT(range(&Elastic::easeIn).first, -0.03);
    auto elasticInOut = range(&Elastic::easeInOut);
    EXPECT_LT(elasticInOut.first, 0);
    EXPECT_GT(elasticInOut.second, 1);
    // The classic s = 1.70158 overshoots by about 10 %.
    EXPECT_NEAR(range(&Back::easeOut).second, 1.1, 0.001);
    EXPECT_NEAR(range(&Back::easeIn).first, -0.1, 0.001);
    for (rt::Easing fn : {&None::easeNone, &Regular::easeInOut, &Strong::easeOut, &Bounce::easeOut, &Bounce::easeIn}) {
        auto [lo, hi] = range(fn);
        // The small margin allows for rounding at the ends of the curve.
        EXPECT_GE(lo, -1e-12);
        EXPECT_LE(hi, 1 + 1e-12);
    }
}

}  // namespace
