/*
 * Describes a colour change as a multiplier and an offset per channel, giving value * multiplier +
 * offset. Tints are built in this form, and concat folds two nested changes into one. Results are
 * not clamped here.
 */
#pragma once
#include <cstdint>

namespace rt {

// Per-channel multiplier and offset (offsets in 0..255), applied to unpremultiplied colour.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // Paints every pixel in one colour and keeps its transparency.
    static ColorTransform tint(std::uint32_t rgb, double amount = 1.0) {
        ColorTransform t;
        t.setTint(rgb, amount);
        return t;
    }
    // Leaves the alpha fields as they are. Tinting with 0xFF0000 at amount 0.5 gives multipliers
    // of 0.5 and a red offset of 127.5, so red 100 becomes 177.5.
    void setTint(std::uint32_t rgb, double amount = 1.0) {
        redMultiplier = greenMultiplier = blueMultiplier = 1 - amount;
        redOffset = ((rgb >> 16) & 0xFF) * amount;
        greenOffset = ((rgb >> 8) & 0xFF) * amount;
        blueOffset = (rgb & 0xFF) * amount;
    }
    // The combined transform: `inner` applied first, then this.
    ColorTransform concat(const ColorTransform& inner) const {
        ColorTransform r;
        r.redMultiplier = redMultiplier * inner.redMultiplier;
        r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
        r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
        // The inner offset passes through the outer multiplier: outer 0.5 and +10 over inner 2 and
        // +20 gives multiplier 1 and offset 10 + 0.5 * 20 = 20. Swapping the two would give 40.
        r.redOffset = redOffset + redMultiplier * inner.redOffset;
        r.greenOffset = greenOffset + greenMultiplier * inner.greenOffset;
        r.blueOffset = blueOffset + blueMultiplier * inner.blueOffset;
        r.alphaOffset = alphaOffset + alphaMultiplier * inner.alphaOffset;
        return r;
    }
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace rt
