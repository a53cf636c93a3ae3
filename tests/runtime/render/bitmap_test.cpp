// BitmapData pixels and drawing display objects into bitmaps.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "runtime/display/Container.h"
#include "runtime/render/Renderer.h"

namespace {

using namespace render_test;
using rt::BitmapData;
using rt::make;

TEST_F(RenderTest, PixelsRoundTripUnpremultiplied) {
    auto bd = make<BitmapData>(4, 4);
    const std::uint32_t colours[] = {0xFF123456, 0x80FF0000, 0x40336699, 0x01FFFFFF, 0x00000000};
    // At alpha 0x40 a red of 51 is stored as about 13 and comes back as about 52, well within 3.
    // At alpha 1 a stored channel can only be 0 or 1, so the tolerance of 255 accepts any colour
    // there.
    for (std::uint32_t c : colours) {
        bd->setPixel32(1, 2, c);
        // Premultiplied storage loses precision as alpha falls.
        int tol = (c >> 24) >= 0x40 ? 3 : 255;
        EXPECT_TRUE(near(bd->getPixel32(1, 2), c, tol));
        // Alpha itself is not scaled by anything, so it must come back exactly.
        EXPECT_EQ(bd->getPixel32(1, 2) >> 24, c >> 24);
    }
    // Outside the bitmap: reads 0, writes nothing.
    bd->setPixel32(-1, 0, 0xFFFFFFFF);
    // With a width of 4 the last column is 3, so x = 4 is the first one outside.
    bd->setPixel32(4, 0, 0xFFFFFFFF);
    EXPECT_EQ(bd->getPixel32(-1, 0), 0u);
    EXPECT_EQ(bd->getPixel32(0, 4), 0u);
    // A write at (-1, 0) that was clamped to the edge instead of dropped would show up here.
    EXPECT_EQ(bd->getPixel32(0, 0), 0u);
}

TEST_F(RenderTest, OpaqueBitmapsStayOpaque) {
    // The third argument makes the bitmap opaque, so the zero alpha of the fill colour becomes FF.
    auto bd = make<BitmapData>(4, 4, false, 0x00FF0000);
    EXPECT_EQ(bd->getPixel32(0, 0), 0xFFFF0000u);
    bd->setPixel32(1, 1, 0x000000FF);
    EXPECT_EQ(bd->getPixel32(1, 1), 0xFF0000FFu);
    // The source is fully transparent. Its colour is copied but its alpha is not, which leaves
    // opaque black.
    bd->copyFrom(*make<BitmapData>(4, 4));
    EXPECT_EQ(bd->getPixel32(2, 2), 0xFF000000u);
}

TEST_F(RenderTest, FillRectIsClippedToTheBitmap) {
    auto bd = make<BitmapData>(10, 10);
    // The rectangle runs from -5 to 5, so only 0 to 4 is painted: (4, 4) is the last pixel inside
    // and (5, 5) the first outside.
    bd->fillRect({-5, -5, 10, 10}, 0xFF00FF00);
    EXPECT_EQ(bd->getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(bd->getPixel32(4, 4), 0xFF00FF00u);
    EXPECT_EQ(bd->getPixel32(5, 5), 0u);
    // Taken before both fills. The second one changes pixels, so the version has to rise.
    std::uint64_t v = bd->version();
    bd->fillRect({20, 20, 5, 5}, 0xFFFFFFFF);
    bd->fillRect({2, 2, 3, 3}, 0x00000000);  // fills replace, transparent included
    EXPECT_EQ(bd->getPixel32(3, 3), 0u);
    EXPECT_GT(bd->version(), v);
}

TEST_F(RenderTest, CloneAndCopyAreIndependent) {
    auto a = make<BitmapData>(3, 3, true, 0xFF0000FF);
    auto b = a->clone();
    a->setPixel32(0, 0, 0xFFFF0000);
    EXPECT_EQ(b->getPixel32(0, 0), 0xFF0000FFu);
    // A 3 x 3 source and a 5 x 2 target share 3 x 2 pixels: (2, 1) is the last one copied, and (4,
    // 1) keeps its transparent zero.
    auto c = make<BitmapData>(5, 2);
    c->copyFrom(*a);  // overlapping part only
    EXPECT_EQ(c->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(c->getPixel32(2, 1), 0xFF0000FFu);
    EXPECT_EQ(c->getPixel32(4, 1), 0u);
}

TEST_F(RenderTest, DrawIgnoresTheSourcesOwnTransform) {
    auto screen = make<rt::Container>();
    screen->addChild(rectShape(0, 0, 10, 10, 0xFF0000));
    screen->x = 300;
    screen->y = 200;
    screen->scaleX = 3;
    screen->alpha = 0.2;
    stage().addChild(screen);
    auto bd = make<BitmapData>(100, 100);
    // If the container's own position were used, (5, 5) would stay empty, and its scale alone
    // would stretch the red to x = 30 and cover (15, 5).
    bd->draw(*screen);
    EXPECT_EQ(bd->getPixel32(5, 5), 0xFFFF0000u);
    EXPECT_EQ(bd->getPixel32(15, 5), 0u);
    // The matrix given is applied.
    bd->draw(*screen, rt::Matrix::translation(50, 20));
    // The square now covers 50 to 60 across and 20 to 30 down, so x = 45 lies just left of it.
    EXPECT_EQ(bd->getPixel32(55, 25), 0xFFFF0000u);
    EXPECT_EQ(bd->getPixel32(45, 25), 0u);
}

TEST_F(RenderTest, DrawPaintsOverWhatTheBitmapHolds) {
    auto bd = make<BitmapData>(20, 20, true, 0xFF00FF00);
    auto sq = rectShape(0, 0, 10, 10, 0x0000FF);
    bd->draw(*sq);
    EXPECT_EQ(bd->getPixel32(5, 5), 0xFF0000FFu);
    EXPECT_EQ(bd->getPixel32(15, 15), 0xFF00FF00u);  // transparent parts keep the old picture
}

TEST_F(RenderTest, DrawWithColourTransformFullTintKeepsAlpha) {
    auto sq = rectShape(0, 0, 10, 10, 0x00FF00, 0.5);
    auto bd = make<BitmapData>(20, 20);
    auto tint = rt::ColorTransform::tint(0xFF0000);
    // The empty braces leave the matrix at its default. A full tint replaces the green with red,
    // while the alpha of 0.5 stays, about 0x80.
    bd->draw(*sq, {}, &tint);
    EXPECT_TRUE(near(bd->getPixel32(5, 5), 0x80FF0000, 2));
    EXPECT_EQ(bd->getPixel32(15, 15), 0u);
}

TEST_F(RenderTest, BitmapShowsItsDataSmoothedOrNot) {
    auto bd = make<BitmapData>(2, 1);
    bd->setPixel32(0, 0, 0xFFFF0000);
    bd->setPixel32(1, 0, 0xFF0000FF);
    auto bmp = make<rt::Bitmap>(bd);
    bmp->scaleX = 100;
    bmp->scaleY = 100;
    bmp->smoothing = false;
    stage().addChild(bmp);
    auto sharp = frame();
    // Each data pixel is 100 wide on the stage: red covers 0 to 99, blue 100 to 199, and x = 200
    // is already the black background.
    EXPECT_EQ(sharp->getPixel32(99, 50), 0xFFFF0000u);
    EXPECT_EQ(sharp->getPixel32(100, 50), 0xFF0000FFu);
    EXPECT_EQ(sharp->getPixel32(200, 50), 0xFF000000u);
    bmp->smoothing = true;
    // One renderer serves both smoothed frames, so the second could be drawn from what it cached
    // for the first.
    rt::Renderer r;
    auto soft = split(rt::renderFrame(stage(), 800, 480, &r)->getPixel32(100, 50));
    EXPECT_GT(soft.r, 60);
    EXPECT_GT(soft.b, 60);
    // A change of the data shows in the next frame, cache or not.
    bd->setPixel32(0, 0, 0xFF00FF00);
    EXPECT_EQ(rt::renderFrame(stage(), 800, 480, &r)->getPixel32(10, 50), 0xFF00FF00u);
}

// Bitmap data that always lives at one address, as a freed block reused by the allocator.
struct SameAddressData : BitmapData {
    using BitmapData::BitmapData;
    static void* operator new(std::size_t size) {
        // The object has to fit the fixed block.
        EXPECT_LE(size, sizeof storage);
        return storage;
    }
    // Nothing to free, as the storage is static. Only one such object may be alive at a time.
    static void operator delete(void*) noexcept {}
    alignas(std::max_align_t) static inline unsigned char storage[512];
};

TEST_F(RenderTest, NewDataAtAFreedDatasAddressIsShown) {
    auto bmp = make<rt::Bitmap>();
    bmp->scaleX = bmp->scaleY = 10;
    stage().addChild(bmp);
    // Both renderers outlive the loop, so on the second pass they still hold what they remember of
    // the first data.
    rt::Renderer whole, changes;
    changes.reuseWhileAnimating = true;
    auto target = make<BitmapData>(800, 480);
    // Address and size are the same on both passes and only the colour differs. A cache that went
    // by address alone would show red again.
    const std::uint32_t colours[] = {0xFFFF0000, 0xFF0000FF};
    for (std::uint32_t argb : colours) {
        // Without this step the new data would be constructed in the block while the old object
        // still lived there, since make runs before the assignment releases it.
        bmp->bitmapData = nullptr;  // the old data is freed first
        bmp->bitmapData = make<SameAddressData>(4, 4, false, argb);
        // Both the whole frame and the changes since the last one.
        EXPECT_EQ(rt::renderFrame(stage(), 800, 480, &whole)->getPixel32(20, 20), argb);
        // The target keeps the previous pass's picture, so a change that went unnoticed would
        // leave the old colour at (20, 20), inside the 40 x 40 bitmap.
        changes.renderChanges(stage(), target->surface());
        EXPECT_EQ(target->getPixel32(20, 20), argb);
    }
}

}  // namespace
