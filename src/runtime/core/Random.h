#pragma once
#include <cstdint>

namespace rt {

// Seedable uniform source (xoshiro256**), the one behind every random draw of the game.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { reseed(seed); }
    void reseed(std::uint64_t seed);
    // Uniform in [0, 1).
    double next();
    // Uniform whole number in [lo, hi], both ends included.
    int range(int lo, int hi);

private:
    std::uint64_t s_[4];
};

}  // namespace rt
