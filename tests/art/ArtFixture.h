#pragma once
// A fresh headless context per test, and frames drawn without the black backdrop so
// that a probe reads exactly what the art painted.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/backend/headless/Frame.h"
#include "runtime/display/Bitmap.h"
#include "runtime/render/Renderer.h"
#include "support/ContextFixture.h"

namespace art_test {

inline int alphaOf(std::uint32_t argb) { return int(argb >> 24); }
inline int channel(std::uint32_t argb, int shift) { return int((argb >> shift) & 0xFF); }

// Each channel of two ARGB colours within `tol`.
inline bool close(std::uint32_t a, std::uint32_t b, int tol) {
    for (int shift : {24, 16, 8, 0})
        if (std::abs(channel(a, shift) - channel(b, shift)) > tol) return false;
    return true;
}

class ArtTest : public testing_support::ContextTest {
protected:
    // The stage drawn over transparent black.
    rt::Ref<rt::BitmapData> frame(int w = 800, int h = 480, rt::Renderer* r = nullptr) {
        rt::Renderer fresh;
        rt::Renderer& used = r ? *r : fresh;
        used.background = 0x00000000;
        return rt::renderFrame(stage(), w, h, &used);
    }
};

}  // namespace art_test
