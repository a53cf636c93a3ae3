#pragma once
// A seeded stream of a child's random inputs as script lines: taps anywhere and on named
// objects on show, drags, swipes, back keys and focus changes; the exit question is answered
// with no.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace rt {
class Context;
class DisplayObject;
class HeadlessRunner;
}  // namespace rt

namespace testing_support {

// Names of objects on show below o that a script can reach, topmost last.
void namedOnShow(const rt::DisplayObject& o, std::vector<std::string>& out);

class Monkey {
public:
    Monkey(std::uint64_t seed, rt::Context& ctx, rt::HeadlessRunner& runner) : rng_(seed), ctx_(ctx), runner_(runner) {}
    // This tick's inputs, each a script line without its "at TICK".
    std::vector<std::string> nextInputs();
    std::mt19937_64& rng() { return rng_; }

private:
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    bool chance(double p) { return uniform(0, 1) < p; }
    std::string point();
    std::string named();

    std::mt19937_64 rng_;
    rt::Context& ctx_;
    rt::HeadlessRunner& runner_;
    int dragLeft_ = 0;
    int inactiveLeft_ = 0;
};

}  // namespace testing_support
