/*
 * Describes glow and drop-shadow effects as plain values. A FilterList keeps them in order, and
 * the defaulted comparisons let two lists be compared with ==, filter by filter and field by
 * field.
 */
#pragma once
#include <cstdint>
#include <variant>
#include <vector>

namespace rt {

struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1, blurX = 6, blurY = 6, strength = 2;
    bool inner = false, knockout = false;
    bool operator==(const GlowFilter&) const = default;
};

struct DropShadowFilter {
    double distance = 4, angle = 45;
    std::uint32_t color = 0;
    double alpha = 1, blurX = 4, blurY = 4, strength = 1;
    int quality = 1;
    bool operator==(const DropShadowFilter&) const = default;
};

using Filter = std::variant<GlowFilter, DropShadowFilter>;
using FilterList = std::vector<Filter>;

}  // namespace rt
