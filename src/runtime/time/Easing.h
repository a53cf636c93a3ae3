#pragma once

namespace rt {

// f(t, b, c, d): value at elapsed time t of a change from b by c over duration d.
// Every curve gives b at t = 0 and b + c at t = d.
using Easing = double (*)(double t, double b, double c, double d);

// The classic timeline-runtime families, so game code reads `Strong::easeOut`.
namespace ease {

struct None {
    static double easeNone(double t, double b, double c, double d);
    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

// Quadratic.
struct Regular {
    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

// Quintic.
struct Strong {
    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

// Damped sine; period d * 0.3 (in-out: d * 0.45), amplitude c.
struct Elastic {
    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

// Overshoots by the classic s = 1.70158 (about 10 %).
struct Back {
    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

struct Bounce {
    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

}  // namespace ease
}  // namespace rt
