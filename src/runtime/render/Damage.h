#pragma once
#include <cstdint>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

// One thing a frame showed, in drawing order: a leaf, or a node drawn through its own
// mask or filters.
struct ShownItem {
    const void* id;        // identity for the run of two frames; null never matches
    std::uint64_t state;   // everything its pixels depend on, hashed
    Rect rect;             // whole device pixels it may touch
};

// Device rectangles where a frame showing `now` can differ from one showing `before`:
// the old and new rectangles of what changed, appeared or vanished, and the rectangles
// of what changed places in the drawing order.
std::vector<Rect> changedAreas(const std::vector<ShownItem>& before, const std::vector<ShownItem>& now);

// The same pixels as `rects` in at most `maxRects` rectangles within `frame` (whole
// pixels): overlapping or nearly touching ones are joined, and the whole frame is
// returned once they would cover more than `fullShare` of it.
std::vector<Rect> mergeDamage(std::vector<Rect> rects, const Rect& frame, std::size_t maxRects = 8,
                              double fullShare = 0.6);

// Mixes values into one state hash.
struct StateHash {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    void add(std::uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    void add(double v);
    void add(const Matrix& m);
};

}  // namespace rt
