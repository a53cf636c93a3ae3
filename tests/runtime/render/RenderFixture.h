/*
 * Builds solid shapes, renders the stage into a bitmap and compares pixels with a tolerance for
 * each channel. A test adds shapes to the stage, draws it with frame(), reads a pixel and hands it
 * to near(), which splits both colours and reports them in hex when a channel is too far off.
 */
#pragma once
// A fresh headless context per test and helpers to probe rendered pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/backend/headless/Frame.h"
#include "runtime/core/Context.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "support/ContextFixture.h"

namespace render_test {


struct Rgba {
    int a, r, g, b;
};

inline Rgba split(std::uint32_t argb) {
    // 0x80FF0000 splits into 128, 255, 0, 0. Signed ints let near() subtract channels without
    // wrapping round.
    return {int(argb >> 24), int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF)};
}

// Each channel of `actual` within `tol` of `expected` (both unpremultiplied ARGB).
inline ::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected, int tol = 3) {
    Rgba a = split(actual), e = split(expected);
    if (std::abs(a.a - e.a) <= tol && std::abs(a.r - e.r) <= tol && std::abs(a.g - e.g) <= tol &&
        std::abs(a.b - e.b) <= tol)
        return ::testing::AssertionSuccess();
    // The message takes 31 characters and its terminator, so it fits.
    char buf[64];
    std::snprintf(buf, sizeof buf, "got %08X, expected %08X", actual, expected);
    return ::testing::AssertionFailure() << buf;
}

inline rt::Ref<rt::Shape> rectShape(double x, double y, double w, double h, std::uint32_t color, double alpha = 1) {
    auto s = rt::make<rt::Shape>();
    s->graphics.beginFill(color, alpha);
    s->graphics.drawRect(x, y, w, h);
    s->graphics.endFill();
    return s;
}

inline rt::Ref<rt::Shape> circleShape(double cx, double cy, double r, std::uint32_t color) {
    auto s = rt::make<rt::Shape>();
    s->graphics.beginFill(color);
    s->graphics.drawCircle(cx, cy, r);
    s->graphics.endFill();
    return s;
}

class RenderTest : public testing_support::ContextTest {
protected:
    rt::Ref<rt::BitmapData> frame(int w = 800, int h = 480) { return rt::renderFrame(stage(), w, h); }
};

}  // namespace render_test
