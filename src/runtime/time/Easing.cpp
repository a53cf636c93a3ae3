/*
 * Computes tween values with stateless functions. The curves turn t into progress by dividing by
 * d, shape it with a polynomial or a damped sine, then scale by c and shift by b. Time is not
 * clamped, so the caller keeps t within 0 to d and d above zero. In-out forms cover half of c in
 * each half of the time.
 */
#include "runtime/time/Easing.h"

#include <cmath>
#include <numbers>

namespace rt::ease {

namespace {
constexpr double kBackOvershoot = 1.70158;
// The in-out curve scales the overshoot so that each half overshoots as much as the whole would.
constexpr double kBackInOutScale = 1.525;
constexpr double kTwoPi = 2 * std::numbers::pi;
}  // namespace

// All four are the same straight line: t = 5, b = 10, c = 20, d = 10 gives 20.
double None::easeNone(double t, double b, double c, double d) { return c * t / d + b; }
double None::easeIn(double t, double b, double c, double d) { return c * t / d + b; }
double None::easeOut(double t, double b, double c, double d) { return c * t / d + b; }
double None::easeInOut(double t, double b, double c, double d) { return c * t / d + b; }

double Regular::easeIn(double t, double b, double c, double d) {
    t /= d;
    return c * t * t + b;
}
double Regular::easeOut(double t, double b, double c, double d) {
    t /= d;
    return -c * t * (t - 2) + b;
}
double Regular::easeInOut(double t, double b, double c, double d) {
    // Progress now runs from 0 to 2, with 1 as the midpoint, where both branches give b + c / 2.
    t /= d / 2;
    if (t < 1) return c / 2 * t * t + b;
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

double Strong::easeIn(double t, double b, double c, double d) {
    t /= d;
    return c * t * t * t * t * t + b;
}
double Strong::easeOut(double t, double b, double c, double d) {
    // Shifted to run from -1 to 0, so the fifth power plus 1 climbs from 0 to 1; halfway it is
    // already 0.96875.
    t = t / d - 1;
    return c * (t * t * t * t * t + 1) + b;
}
double Strong::easeInOut(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}

// The endpoints are returned exactly: the wave only approaches them.
double Elastic::easeIn(double t, double b, double c, double d) {
    // Without this return the wave would start about 0.0005 * c away from b.
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    const double p = d * 0.3;
    // A quarter period of phase puts the sine at -1 when the shifted t is 0, so the negated wave
    // ends on c.
    const double s = p / 4;
    t -= 1;
    return -(c * std::pow(2, 10 * t) * std::sin((t * d - s) * kTwoPi / p)) + b;
}
double Elastic::easeOut(double t, double b, double c, double d) {
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    const double p = d * 0.3;
    const double s = p / 4;
    return c * std::pow(2, -10 * t) * std::sin((t * d - s) * kTwoPi / p) + c + b;
}
double Elastic::easeInOut(double t, double b, double c, double d) {
    if (t == 0) return b;
    t /= d / 2;
    if (t == 2) return b + c;
    const double p = d * (0.3 * 1.5);
    const double s = p / 4;
    t -= 1;
    // At the midpoint the sine is -1 and the power is 1, so both branches meet at b + c / 2.
    if (t < 0) return -0.5 * (c * std::pow(2, 10 * t) * std::sin((t * d - s) * kTwoPi / p)) + b;
    return c * std::pow(2, -10 * t) * std::sin((t * d - s) * kTwoPi / p) * 0.5 + c + b;
}

double Back::easeIn(double t, double b, double c, double d) {
    const double s = kBackOvershoot;
    t /= d;
    // Negative until progress passes s / (s + 1), about 0.63; at 0.5 the value is about 0.088 * c
    // below b.
    return c * t * t * ((s + 1) * t - s) + b;
}
double Back::easeOut(double t, double b, double c, double d) {
    const double s = kBackOvershoot;
    t = t / d - 1;
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}
double Back::easeInOut(double t, double b, double c, double d) {
    const double s = kBackOvershoot * kBackInOutScale;
    t /= d / 2;
    if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

double Bounce::easeOut(double t, double b, double c, double d) {
    t /= d;
    // 7.5625 is 2.75 squared, so this arc reaches exactly c at 1 / 2.75. The later arcs are the
    // same parabola, recentred and lifted so that they meet at c as well: 0.25 + 0.75, then 0.0625
    // + 0.9375.
    if (t < 1 / 2.75) return c * (7.5625 * t * t) + b;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return c * (7.5625 * t * t + 0.75) + b;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return c * (7.5625 * t * t + 0.9375) + b;
    }
    t -= 2.625 / 2.75;
    return c * (7.5625 * t * t + 0.984375) + b;
}
// easeOut with time reversed and the value flipped; b is passed as 0 so that it is added only
// once.
double Bounce::easeIn(double t, double b, double c, double d) { return c - easeOut(d - t, 0, c, d) + b; }
double Bounce::easeInOut(double t, double b, double c, double d) {
    // Each half plays a full curve at double speed and half height: with d = 10, t = 3 reads
    // easeIn at 6 and t = 8 reads easeOut at 6.
    if (t < d / 2) return easeIn(t * 2, 0, c, d) * 0.5 + b;
    return easeOut(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}

}  // namespace rt::ease
