// Pixel probes of whole frames: placement, the window stretch, masks, colour, alpha, filters.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "runtime/display/Container.h"
#include "runtime/display/Text.h"
#include "runtime/render/Renderer.h"

namespace {

using namespace render_test;
using rt::Container;
using rt::make;

// Renders small scenes and checks single pixels or the cache's counters. The layout is 800 by 480,
// so in a frame of that size a layout point and its pixel share coordinates, while other sizes are
// stretched. Expected pixels are opaque ARGB, but shape colours are given as plain RGB, and an
// empty stage comes out black. Tests about caching keep one Renderer across several frames,
// because rasters and counters live in it.
constexpr std::uint32_t kBlack = 0xFF000000, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                        kWhite = 0xFFFFFFFF;

TEST_F(RenderTest, SquareIsDrawnWhereItIsAndNowhereElse) {
    auto sq = rectShape(0, 0, 100, 100, 0xFF0000);
    sq->x = 200;
    sq->y = 100;
    stage().addChild(sq);
    auto f = frame();
    EXPECT_TRUE(near(f->getPixel32(250, 150), kRed));
    // The square covers pixels 200 to 299 across and 100 to 199 down. Both corner pixels are
    // probed from inside, then the first pixel beyond the left, right and bottom edges.
    EXPECT_TRUE(near(f->getPixel32(200, 100), kRed));
    EXPECT_TRUE(near(f->getPixel32(299, 199), kRed));
    EXPECT_TRUE(near(f->getPixel32(199, 150), kBlack));
    EXPECT_TRUE(near(f->getPixel32(300, 150), kBlack));
    EXPECT_TRUE(near(f->getPixel32(250, 200), kBlack));
}

TEST_F(RenderTest, HiddenAndDegenerateObjectsAreNotDrawn) {
    struct Case {
        const char* what;
        void (*spoil)(rt::Shape&);
    } cases[] = {
        {"invisible", [](rt::Shape& s) { s.visible = false; }},
        {"alpha 0", [](rt::Shape& s) { s.alpha = 0; }},
        {"scale 0", [](rt::Shape& s) { s.scaleX = 0; }},
        {"colour alpha 0", [](rt::Shape& s) { s.colorTransform.alphaMultiplier = 0; }},
    };
    // The stage is emptied per case, so a shape left from an earlier case can't affect the probe.
    // White on black makes the slightest drawing show.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stage().removeChildren();
        auto sq = rectShape(100, 100, 50, 50, 0xFFFFFF);
        // Spoils the shape before it joins the stage, so no frame has drawn it in its visible
        // state.
        c.spoil(*sq);
        stage().addChild(sq);
        EXPECT_TRUE(near(frame()->getPixel32(125, 125), kBlack));
    }
    // Alpha 0 hides the drawing but keeps the shape hit-testable.
    auto ghost = rectShape(0, 0, 50, 50, 0xFFFFFF);
    ghost->alpha = 0;
    stage().addChild(ghost);
    EXPECT_TRUE(ghost->hitTestPoint(25, 25, true));
}

// The layout is stretched to the whole window with independent x and y scale.
TEST_F(RenderTest, StretchMapsLayoutCornersToWindowCorners) {
    // Two 10 by 10 markers, red at the top left and green at the bottom right, show where opposite
    // layout corners land.
    stage().addChild(rectShape(0, 0, 10, 10, 0xFF0000));
    stage().addChild(rectShape(790, 470, 10, 10, 0x00FF00));
    struct Size {
        int w, h;
    } sizes[] = {{1600, 960}, {1000, 480}, {400, 600}, {800, 480}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto f = frame(w, h);
        // For 400 by 600 the scales are 0.5 and 1.25, so the red marker covers 5 by 12.5 pixels:
        // (4, 11) must be red and (6, 0) black. The green one starts at x 395 and y 587.5, and the
        // probes at 393 and 585 must be black. The one or two pixels of distance keep the probes
        // off partly covered edges.
        double sx = w / 800.0, sy = h / 480.0;
        EXPECT_TRUE(near(f->getPixel32(0, 0), kRed));
        EXPECT_TRUE(near(f->getPixel32(int(10 * sx) - 1, int(10 * sy) - 1), kRed));
        EXPECT_TRUE(near(f->getPixel32(int(10 * sx) + 1, 0), kBlack));
        EXPECT_TRUE(near(f->getPixel32(w - 1, h - 1), kGreen));
        EXPECT_TRUE(near(f->getPixel32(int(790 * sx) - 2, h - 1), kBlack));
        EXPECT_TRUE(near(f->getPixel32(w - 1, int(470 * sy) - 2), kBlack));
    }
    // The matrix on its own: x grows by 1.25 while y keeps its scale, so the layout's far corner
    // lands on the window's far corner.
    auto m = rt::Renderer::stretch(stage(), 1000, 480);
    EXPECT_EQ(m.apply(rt::Point{800, 480}), (rt::Point{1000, 480}));
}

TEST_F(RenderTest, DrawingOutsideTheLayoutIsClipped) {
    stage().addChild(rectShape(-100, -100, 1000, 700, 0xFFFFFF));
    rt::Renderer r;
    // The shape reaches past the layout on all four sides. With a blue background, a corner it
    // failed to cover would show blue instead of white.
    r.background = 0xFF0000FF;
    auto f = make<rt::BitmapData>(1600, 960);
    r.render(stage(), f->surface());
    EXPECT_TRUE(near(f->getPixel32(0, 0), kWhite));
    EXPECT_TRUE(near(f->getPixel32(1599, 959), kWhite));
}

// A mask keeps what lies inside its drawing, whatever kind of drawing it is.
TEST_F(RenderTest, MaskedRegionIsClear) {
    struct Case {
        const char* what;
        // A plain function pointer, which lambdas without captures convert to. Each one returns
        // the base type, so shapes and containers fit the same table.
        rt::Ref<rt::DisplayObject> (*makeMask)();
    } cases[] = {
        {"one-fill shape", [] { return rt::Ref<rt::DisplayObject>(circleShape(400, 240, 50, 0x123456)); }},
        {"two-fill shape",
         [] {
             auto s = circleShape(400, 240, 50, 0x123456);
             s->graphics.beginFill(0x00FF00);
             s->graphics.drawRect(0, 0, 20, 20);
             s->graphics.endFill();
             return rt::Ref<rt::DisplayObject>(s);
         }},
        {"container",
         [] {
             auto c = make<Container>();
             auto s = circleShape(0, 0, 50, 0x123456);
             c->addChild(s);
             c->x = 400;
             c->y = 240;
             return rt::Ref<rt::DisplayObject>(c);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stage().removeChildren();
        // The content fills the layout with red, so a black pixel can come only from the mask.
        auto content = make<Container>();
        content->addChild(rectShape(0, 0, 800, 480, 0xFF0000));
        stage().addChild(content);
        auto mask = c.makeMask();
        // On the display list, as timeline masks are; masks themselves are never drawn.
        stage().addChild(mask);
        content->setMask(mask);
        auto f = frame();
        // The three masks place the same circle, radius 50 around (400, 240). A point 30 to the
        // right is kept; points 60 to the right and 60 above are cut. The container's circle sits
        // at its own origin and gets there through the container's position, so this case also
        // needs the mask's transform.
        EXPECT_TRUE(near(f->getPixel32(400, 240), kRed));
        EXPECT_TRUE(near(f->getPixel32(430, 240), kRed));
        EXPECT_TRUE(near(f->getPixel32(460, 240), kBlack));
        EXPECT_TRUE(near(f->getPixel32(400, 180), kBlack));
        EXPECT_TRUE(near(f->getPixel32(700, 400), kBlack));
    }
}

TEST_F(RenderTest, MaskUsesItsOwnGlobalTransform) {
    auto holder = make<Container>();
    holder->x = 100;
    stage().addChild(holder);
    auto content = rectShape(0, 0, 800, 480, 0xFFFFFF);
    stage().addChild(content);
    // The fill is black, yet the content shows white through it: a mask gives its area, not its
    // colour.
    auto mask = rectShape(0, 0, 50, 50, 0);
    holder->addChild(mask);  // globally at x 100..150
    content->setMask(mask);
    auto f = frame();
    EXPECT_TRUE(near(f->getPixel32(125, 25), kWhite));
    // This point lies inside the mask's own 0..50 square. It would be white if the holder's x of
    // 100 were left out.
    EXPECT_TRUE(near(f->getPixel32(25, 25), kBlack));
}

TEST_F(RenderTest, TintedClipTakesTheTint) {
    auto clip = make<Container>();
    clip->addChild(rectShape(0, 0, 100, 100, 0x00FF00));
    auto inner = make<Container>();
    inner->addChild(rectShape(200, 0, 100, 100, 0xFFFFFF));
    inner->colorTransform.setTint(0x0000FF, 0.5);  // applied first, then the outer tint
    clip->addChild(inner);
    // A full tint replaces the colour, so the green square and the half-tinted white one both end
    // up plain red.
    clip->colorTransform.setTint(0xFF0000);
    stage().addChild(clip);
    auto f = frame();
    EXPECT_TRUE(near(f->getPixel32(50, 50), kRed));
    EXPECT_TRUE(near(f->getPixel32(250, 50), kRed));

    clip->colorTransform.setTint(0xFF0000, 0.5);
    auto g = frame();
    // Green (0, 255, 0) mixed half and half with red gives 127.5 in both channels. The tolerance
    // of 2 absorbs the rounding.
    EXPECT_TRUE(near(g->getPixel32(50, 50), 0xFF807F00, 2));
    // Inner white half-tinted blue (128,128,255), then half red: (191, 64, 128).
    EXPECT_TRUE(near(g->getPixel32(250, 50), 0xFFBF4080, 2));
}

// Texts and bitmaps take colour transforms on their pixels: a full tint keeps alpha.
TEST_F(RenderTest, FullTintOfTextAndBitmapKeepsTheirShape) {
    // The left half is opaque green and the right half is green at alpha 0x80, so the probes tell
    // whether the tint changed colour alone or alpha too.
    auto bd = make<rt::BitmapData>(20, 20, true, 0x00000000);
    bd->fillRect({0, 0, 10, 20}, 0xFF00FF00);
    bd->fillRect({10, 0, 10, 20}, 0x8000FF00);
    auto bmp = make<rt::Bitmap>(bd);
    bmp->x = 100;
    bmp->colorTransform.setTint(0xFF0000);
    stage().addChild(bmp);
    auto letter = make<rt::Text>("I", 100, 0x00FF00);
    letter->x = 300;
    letter->colorTransform.setTint(0xFFFFFF);
    stage().addChild(letter);
    // Cached and direct drawing must both give these pixels; the trace names the mode that failed.
    for (bool cached : {true, false}) {
        SCOPED_TRACE(cached ? "cached" : "uncached");
        rt::Renderer r;
        r.setCaching(cached);
        auto f = rt::renderFrame(stage(), 800, 480, &r);
        EXPECT_TRUE(near(f->getPixel32(105, 10), kRed));
        EXPECT_TRUE(near(f->getPixel32(115, 10), 0xFF800000, 2));  // half red over black
        EXPECT_TRUE(near(f->getPixel32(125, 10), kBlack));
        rt::Rect b = letter->getBounds(nullptr);
        // A row at 60% of the box height crosses the stem of the letter. White pixels are counted
        // along it because the stem's exact x depends on the font.
        int mid = int(b.y + b.height * 0.6);
        int whiteRun = 0;
        for (int x = int(b.x); x < int(b.right()); ++x) whiteRun += near(f->getPixel32(x, mid), kWhite, 10) ? 1 : 0;
        EXPECT_GT(whiteRun, 5);
        EXPECT_TRUE(near(f->getPixel32(int(b.right()) + 20, mid), kBlack));
    }
}

TEST_F(RenderTest, AlphaBlendsWithWhatIsBeneath) {
    auto leaf = rectShape(0, 0, 100, 100, 0xFFFFFF);
    leaf->alpha = 0.5;
    stage().addChild(leaf);
    // A container with alpha is composed first: overlapping children do not show through.
    auto group = make<Container>();
    // The children overlap from x 250 to 300, which is where composing the group first makes a
    // difference.
    group->addChild(rectShape(200, 0, 100, 100, 0xFF0000));
    group->addChild(rectShape(250, 0, 100, 100, 0x0000FF));
    group->alpha = 0.5;
    stage().addChild(group);
    // Alphas multiply down the tree.
    auto outer = make<Container>();
    auto single = rectShape(400, 0, 100, 100, 0xFFFFFF);
    single->alpha = 0.5;
    outer->addChild(single);
    outer->alpha = 0.5;
    stage().addChild(outer);
    // The scene stays the same for both modes; a new Renderer per pass keeps the first pass's
    // rasters out of the second.
    for (bool cached : {true, false}) {
        SCOPED_TRACE(cached ? "cached" : "uncached");
        rt::Renderer r;
        r.setCaching(cached);
        auto f = rt::renderFrame(stage(), 800, 480, &r);
        EXPECT_TRUE(near(f->getPixel32(50, 50), 0xFF808080, 2));
        EXPECT_TRUE(near(f->getPixel32(225, 50), 0xFF800000, 2));
        // In the overlap blue covers red before the group's alpha applies, giving (0, 0, 128).
        // Blending the children one by one would leave red in it: (64, 0, 128).
        EXPECT_TRUE(near(f->getPixel32(275, 50), 0xFF000080, 2));
        // 0.5 times 0.5 is 0.25, and a quarter of 255 is about 64, or 0x40.
        EXPECT_TRUE(near(f->getPixel32(450, 50), 0xFF404040, 2));
    }
}

TEST_F(RenderTest, GlowShowsColourOutsideTheShape) {
    auto sq = rectShape(0, 0, 100, 100, 0xFFFFFF);
    sq->x = 300;
    sq->y = 200;
    sq->filters.push_back(rt::GlowFilter{.color = 0xFF0000, .alpha = 1, .blurX = 12, .blurY = 12, .strength = 2});
    stage().addChild(sq);
    auto f = frame();
    EXPECT_TRUE(near(f->getPixel32(350, 250), kWhite));
    // Three pixels left of the square's edge at 300, within reach of the blur. High red with
    // almost no green shows the glow's own colour, not a smear of the white square. The last
    // probe, 50 pixels out, is beyond the glow.
    auto halo = split(f->getPixel32(297, 250));
    EXPECT_GT(halo.r, 100);
    EXPECT_LT(halo.g, 20);
    EXPECT_TRUE(near(f->getPixel32(250, 250), kBlack));
}

TEST_F(RenderTest, DropShadowFallsBelowRight) {
    auto sq = rectShape(0, 0, 100, 100, 0xFFFFFF);
    sq->x = 300;
    sq->y = 200;
    // At 45 degrees a distance of 10 moves the shadow about 7 right and 7 down, so it ends near
    // (407, 307). The square ends at (400, 300), which leaves (405, 305) to the shadow alone.
    sq->filters.push_back(rt::DropShadowFilter{.distance = 10, .angle = 45, .color = 0x0000FF, .blurX = 2, .blurY = 2});
    stage().addChild(sq);
    auto f = frame();
    EXPECT_TRUE(near(f->getPixel32(350, 250), kWhite));
    EXPECT_GT(split(f->getPixel32(405, 305)).b, 150);  // past the bottom-right corner
    EXPECT_TRUE(near(f->getPixel32(295, 195), kBlack));
}

TEST_F(RenderTest, FiltersScaleWithTheWindow) {
    auto sq = rectShape(300, 200, 100, 100, 0xFFFFFF);
    sq->filters.push_back(rt::GlowFilter{.color = 0xFF0000, .blurX = 12, .blurY = 12, .strength = 2});
    stage().addChild(sq);
    auto small = frame(800, 480), big = frame(1600, 960);
    // Both pixels show the same layout point, 3 units left of the square. If the blur stayed at 12
    // window pixels in the big frame, this point would be 6 pixels from the edge and fainter.
    EXPECT_NEAR(split(small->getPixel32(297, 250)).r, split(big->getPixel32(594, 500)).r, 40);
}

TEST_F(RenderTest, CachedShapeRedrawsAfterItsGraphicsChange) {
    auto sq = rectShape(0, 0, 100, 100, 0xFF0000);
    stage().addChild(sq);
    // One renderer for the whole test: the counters add up over its frames.
    rt::Renderer r;
    EXPECT_TRUE(near(rt::renderFrame(stage(), 800, 480, &r)->getPixel32(50, 50), kRed));
    EXPECT_TRUE(near(rt::renderFrame(stage(), 800, 480, &r)->getPixel32(50, 50), kRed));
    // The first frame makes the raster and the second finds it again.
    EXPECT_EQ(r.stats().rasterised, 1u);
    EXPECT_EQ(r.stats().reused, 1u);

    // The same Shape object with new drawing in it, so a cache that looked at the object's
    // identity alone would still show red.
    sq->graphics.clear();
    sq->graphics.beginFill(0x0000FF);
    sq->graphics.drawRect(0, 0, 100, 100);
    EXPECT_TRUE(near(rt::renderFrame(stage(), 800, 480, &r)->getPixel32(50, 50), kBlue));

    // Moving keeps the raster; scaling makes a new one.
    sq->x = 300;
    auto moved = rt::renderFrame(stage(), 800, 480, &r);
    EXPECT_TRUE(near(moved->getPixel32(350, 50), kBlue));
    EXPECT_TRUE(near(moved->getPixel32(50, 50), kBlack));
    // Two so far: the red drawing and the blue one. The move added none.
    EXPECT_EQ(r.stats().rasterised, 2u);
    sq->scaleX = 2;
    // Doubled in width, the square runs from 300 to 500. The probe at 450 is past its old end at
    // 400.
    EXPECT_TRUE(near(rt::renderFrame(stage(), 800, 480, &r)->getPixel32(450, 50), kBlue));
    EXPECT_EQ(r.stats().rasterised, 3u);
}

TEST_F(RenderTest, TextRestyledWithoutNoticeStillRedraws) {
    auto t = make<rt::Text>("I", 120, 0xFF0000);
    stage().addChild(t);
    rt::Renderer r;
    // Draws a frame and returns the brightest pixel on a row through the letter. The brightest one
    // lies inside the stroke, where the colour is full, and not on its blended edges. If nothing
    // was drawn, the result stays black and the comparison fails.
    auto colourAt = [&] {
        auto f = rt::renderFrame(stage(), 800, 480, &r);
        rt::Rect b = t->getBounds(nullptr);
        int y = int(b.y + b.height * 0.6);
        std::uint32_t brightest = kBlack;
        for (int x = int(b.x); x < int(b.right()); ++x) {
            Rgba p = split(f->getPixel32(x, y)), q = split(brightest);
            if (p.r + p.g + p.b > q.r + q.g + q.b) brightest = f->getPixel32(x, y);
        }
        return brightest;
    };
    EXPECT_TRUE(near(colourAt(), kRed, 10));
    t->color = 0x00FF00;  // no restyle() call
    // The renderer still holds a raster of the red letter, so it has to notice the plain field
    // write by itself.
    EXPECT_TRUE(near(colourAt(), kGreen, 10));
}

// Cached and direct drawing agree on a mixed scene at whole-pixel positions.
TEST_F(RenderTest, CachedAndUncachedFramesAgree) {
    auto holder = make<Container>();
    auto grad = make<rt::Shape>();
    grad->graphics.lineStyle(4, 0x222222);
    grad->graphics.beginRadialGradient({{0, 0xFFFF00}, {1, 0xFF6600}}, 60, 60, 60, 40, 40);
    grad->graphics.drawCircle(60, 60, 60);
    grad->x = 100;
    grad->y = 100;
    holder->addChild(grad);
    auto t = make<rt::Text>("Ab", 80, 0x3366FF);
    t->x = 400;
    t->y = 100;
    holder->addChild(t);
    holder->addChild(rectShape(250, 300, 200, 100, 0x00AA00, 0.6));
    // An offset on the holder reaches the gradient, the text and the half-clear rectangle, so
    // colour transforms are part of the comparison.
    holder->colorTransform.redOffset = 40;
    stage().addChild(holder);
    rt::Renderer cached, direct;
    direct.setCaching(false);
    // At twice the layout size, whole layout positions stay whole pixels. At fractional positions
    // a reused raster and direct drawing could differ along edges.
    auto a = rt::renderFrame(stage(), 1600, 960, &cached);
    auto b = rt::renderFrame(stage(), 1600, 960, &direct);
    int bad = 0;
    // Samples every third pixel both ways, 534 by 320 points. Up to 19 of these may differ by more
    // than the tolerance.
    for (int y = 0; y < 960; y += 3)
        for (int x = 0; x < 1600; x += 3) bad += near(a->getPixel32(x, y), b->getPixel32(x, y), 8) ? 0 : 1;
    EXPECT_LT(bad, 20);
}

TEST_F(RenderTest, CacheForgetsObjectsNoLongerDrawn) {
    rt::Renderer r;
    // The first frame without the square leaves its raster in the cache; the second reaches the
    // limit and drops it.
    r.cache().maxIdleFrames = 2;
    auto sq = rectShape(0, 0, 100, 100, 0xFF0000);
    stage().addChild(sq);
    rt::renderFrame(stage(), 800, 480, &r);
    EXPECT_EQ(r.cache().entries(), 1u);
    EXPECT_GT(r.cache().bytes(), 0u);
    // Hidden but still on the stage, so the raster has to go by idle frames and not by removal.
    sq->visible = false;
    rt::renderFrame(stage(), 800, 480, &r);
    EXPECT_EQ(r.cache().entries(), 1u);
    rt::renderFrame(stage(), 800, 480, &r);
    EXPECT_EQ(r.cache().entries(), 0u);
    EXPECT_EQ(r.cache().bytes(), 0u);
}

TEST_F(RenderTest, CacheDropsTheRastersOfWhatLeavesTheStage) {
    rt::Renderer r;
    auto screen = make<Container>();
    screen->addChild(rectShape(0, 0, 100, 100, 0xFF0000));
    screen->addChild(circleShape(300, 200, 50, 0x00FF00));
    stage().addChild(screen);
    auto target = rt::make<rt::BitmapData>(800, 480, true);
    r.renderChanges(stage(), target->surface());
    // One raster per shape; the container holding them adds no entry.
    EXPECT_EQ(r.cache().entries(), 2u);
    stage().removeChild(screen.get());  // still alive: held here
    // The removal counts as a change, so the returned area isn't empty.
    EXPECT_FALSE(r.renderChanges(stage(), target->surface()).empty());
    // Both rasters go in the very next render. Waiting for the idle limit would hold memory for a
    // screen that has left the stage.
    EXPECT_EQ(r.cache().entries(), 0u);
    EXPECT_EQ(r.cache().bytes(), 0u);
}

TEST_F(RenderTest, CacheStaysWithinItsBudget) {
    rt::Renderer r;
    // Room for three 100 by 100 rasters at 4 bytes a pixel, 120,000 bytes. The eight squares below
    // would need 320,000.
    r.cache().budgetBytes = 3 * 100 * 100 * 4;
    for (int i = 0; i < 8; ++i) stage().addChild(rectShape(i * 100, 0, 100, 100, 0xFF0000));
    auto f = rt::renderFrame(stage(), 800, 480, &r);
    // The last square spans x 700 to 800. Running out of budget may cost its raster, but not its
    // drawing.
    EXPECT_TRUE(near(f->getPixel32(750, 50), kRed));  // everything drawn in the frame itself
    EXPECT_LE(r.cache().bytes(), r.cache().budgetBytes);
}

}  // namespace
