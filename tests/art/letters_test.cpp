// Letters: Andika outlines, their hit test, tracing guides and cut pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ArtFixture.h"
#include "art/Letters.h"
#include "runtime/display/Shape.h"

namespace {

using namespace art_test;
using art::glyphOutline;
using art::GlyphOutline;

// A letter drawn flat (no outline) with its centre at the stage's (400, 240).
rt::Ref<rt::Shape> flatLetter(const GlyphOutline& o) {
    auto s = rt::make<rt::Shape>();
    art::letterGraphics(s->graphics, o, {art::palette::red, 0});
    s->x = 400;
    s->y = 240;
    return s;
}

// Pixels whose alpha is above one half, in the frame's box around the stage centre.
int inkedPixels(const rt::BitmapData& f, int half = 170) {
    int n = 0;
    for (int y = 240 - half; y < 240 + half; ++y)
        for (int x = 400 - half; x < 400 + half; ++x) n += alphaOf(f.getPixel32(x, y)) > 127;
    return n;
}

TEST_F(ArtTest, LettersAreAndikaInBothWeightsAndScaleByCapitalHeight) {
    for (auto weight : {art::Weight::Regular, art::Weight::Bold}) {
        for (const char* glyph : {"A", "g", "Q", "z"}) {
            SCOPED_TRACE(glyph);
            const GlyphOutline o = glyphOutline(glyph, 100, art::GlyphAnchor::InkCentre, weight);
            EXPECT_EQ(o.family, "Andika");
            EXPECT_FALSE(o.empty());
            // Centred on the ink.
            EXPECT_NEAR(o.ink.x + o.ink.width / 2, 0, 0.5);
            EXPECT_NEAR(o.ink.y + o.ink.height / 2, 0, 0.5);
        }
        EXPECT_NEAR(glyphOutline("H", 100, art::GlyphAnchor::InkCentre, weight).ink.height, 100, 1);
        EXPECT_NEAR(glyphOutline("H", 37, art::GlyphAnchor::InkCentre, weight).ink.height, 37, 0.5);
    }
    // Small letters keep their proportion to the capital.
    EXPECT_LT(glyphOutline("x", 100).ink.height, 80);
    EXPECT_GT(glyphOutline("x", 100).ink.height, 55);
    // On the baseline: a capital stands on y = 0, a descender hangs below it.
    EXPECT_NEAR(glyphOutline("H", 100, art::GlyphAnchor::Baseline).ink.bottom(), 0, 0.5);
    EXPECT_GT(glyphOutline("g", 100, art::GlyphAnchor::Baseline).ink.bottom(), 15);
}

TEST_F(ArtTest, NothingToTraceGivesAnEmptyOutline) {
    for (const GlyphOutline& o : {glyphOutline(" ", 100), glyphOutline("", 100), glyphOutline("A", 0),
                                  glyphOutline("A", -5), glyphOutline(char32_t(0xD800), 100),
                                  glyphOutline(char32_t(0x110000), 100)}) {
        EXPECT_TRUE(o.empty());
        EXPECT_FALSE(o.contains({0, 0}));
        rt::Graphics g;
        art::letterGraphics(g, o);
        art::dashedGuide(g, o);
        EXPECT_TRUE(g.empty());
    }
}

TEST_F(ArtTest, HitTestFindsTheInkAndNotTheCounters) {
    const GlyphOutline o = glyphOutline("O", 200);
    const GlyphOutline i = glyphOutline("i", 200);
    const GlyphOutline a = glyphOutline("A", 200);
    struct Case {
        const char* what;
        const GlyphOutline& outline;
        rt::Point p;
        bool inside;
    } cases[] = {
        {"the hole of O", o, {0, 0}, false},
        {"the left of the ring of O", o, {o.ink.left() + 8, 0}, true},
        {"the bottom of the ring of O", o, {0, o.ink.bottom() - 6}, true},
        {"beside O", o, {o.ink.right() + 3, 0}, false},
        {"far away", o, {1000, 1000}, false},
        {"the stem of i", i, {0, i.ink.bottom() - 20}, true},
        {"between the dot and the stem of i", i, {0, i.ink.top() + i.ink.height * 0.3}, false},
        {"the apex of A", a, {0, a.ink.top() + 6}, true},
        {"the counter of A", a, {0, a.ink.top() + a.ink.height * 0.45}, false},
        {"below the bar of A, between the legs", a, {0, a.ink.bottom() - 5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.outline.contains(c.p), c.inside);
    }
}

// The hit test and the drawn fill agree wherever the fill is clearly on or off.
TEST_F(ArtTest, HitTestMatchesTheDrawnLetter) {
    for (const char* glyph : {"B", "g", "W", "8"}) {
        SCOPED_TRACE(glyph);
        stage().removeChildren();
        const GlyphOutline o = glyphOutline(glyph, 300);
        stage().addChild(flatLetter(o));
        auto f = frame();
        int checked = 0, wrong = 0;
        for (double y = o.ink.top() - 4; y < o.ink.bottom() + 4; y += 3)
            for (double x = o.ink.left() - 4; x < o.ink.right() + 4; x += 3) {
                const int px = int(400 + x), py = int(240 + y);
                const int alpha = alphaOf(f->getPixel32(px, py));
                // Away from the antialiased edge: the pixel and its neighbours all on or all off.
                bool settled = alpha == 0 || alpha == 255;
                for (auto [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
                    settled = settled && alphaOf(f->getPixel32(px + dx, py + dy)) == alpha;
                if (!settled) continue;
                ++checked;
                const bool inside = o.contains({px - 400 + 0.5, py - 240 + 0.5});
                if (inside != (alpha == 255)) ADD_FAILURE() << "at " << px - 400 << "," << py - 240;
                wrong += inside != (alpha == 255);
            }
        EXPECT_GT(checked, 3000);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(ArtTest, GuideRunsAlongTheOutlineInWholeDashes) {
    const GlyphOutline o = glyphOutline("S", 200);
    auto guide = rt::make<rt::Shape>();
    art::dashedGuide(guide->graphics, o, {.dash = 9, .gap = 7, .width = 4});
    // Its line covers the ink box grown by half the line, no more.
    const rt::Rect b = guide->graphics.bounds();
    EXPECT_NEAR(b.x, o.ink.x - 2, 1.5);
    EXPECT_NEAR(b.right(), o.ink.right() + 2, 1.5);
    EXPECT_NEAR(b.bottom(), o.ink.bottom() + 2, 1.5);
    // Drawn, its pixels lie on the letter's edge: none deep inside the strokes or far outside.
    guide->x = 400;
    guide->y = 240;
    stage().addChild(guide);
    auto f = frame();
    int onEdge = 0, astray = 0;
    for (int y = 100; y < 380; ++y)
        for (int x = 260; x < 540; ++x) {
            if (alphaOf(f->getPixel32(x, y)) < 200) continue;
            const rt::Point p{x - 400 + 0.5, y - 240 + 0.5};
            bool nearEdge = false;
            for (double dx : {-4.0, 0.0, 4.0})
                for (double dy : {-4.0, 0.0, 4.0}) nearEdge |= o.contains({p.x + dx, p.y + dy}) != o.contains(p);
            (nearEdge ? onEdge : astray) += 1;
        }
    EXPECT_GT(onEdge, 500);
    EXPECT_EQ(astray, 0);
}

// Regions that share edges give pieces that together are the letter, once over.
TEST_F(ArtTest, PiecesCutFromALetterCoverItOnce) {
    for (const char* glyph : {"B", "A", "O", "k"}) {
        SCOPED_TRACE(glyph);
        const GlyphOutline o = glyphOutline(glyph, 300);
        const rt::Rect ink = o.ink.inflated(2);
        const double mx = ink.x + ink.width * 0.45, my = ink.y + ink.height * 0.55;
        const std::vector<art::Region> regions = {
            art::rectRegion({ink.x, ink.y, mx - ink.x, my - ink.y}),
            art::rectRegion({mx, ink.y, ink.right() - mx, my - ink.y}),
            // A slanted cut across the lower half: two convex quadrilaterals.
            {{ink.x, my}, {mx + 20, my}, {mx - 20, ink.bottom()}, {ink.x, ink.bottom()}},
            {{mx + 20, my}, {ink.right(), my}, {ink.right(), ink.bottom()}, {mx - 20, ink.bottom()}},
        };
        stage().removeChildren();
        stage().addChild(flatLetter(o));
        const int whole = inkedPixels(*frame());

        art::LetterStyle flat{art::palette::red, 0};
        auto pieces = art::cutLetter(o, regions, flat);
        ASSERT_EQ(pieces.size(), regions.size());
        int sumOfPieces = 0;
        auto together = rt::make<rt::Container>();
        together->x = 400;
        together->y = 240;
        for (auto& piece : pieces) {
            stage().removeChildren();
            piece->x = 400;
            piece->y = 240;
            stage().addChild(piece);
            sumOfPieces += inkedPixels(*frame());
            piece->x = piece->y = 0;
            together->addChild(piece);
        }
        stage().removeChildren();
        stage().addChild(together);
        const int union_ = inkedPixels(*frame());
        // Seams along the cuts cost a pixel row at most; no piece covers another.
        EXPECT_NEAR(union_, whole, whole * 0.01);
        EXPECT_NEAR(sumOfPieces, whole, whole * 0.01);
    }
}

TEST_F(ArtTest, RegionsBesideTheLetterGiveEmptyPieces) {
    const GlyphOutline o = glyphOutline("L", 200);
    auto pieces = art::cutLetter(o, {art::rectRegion({500, 500, 50, 50}), {{0, 0}, {1, 1}}});
    ASSERT_EQ(pieces.size(), 2u);
    for (auto& p : pieces) EXPECT_TRUE(p->graphics.empty());
    EXPECT_TRUE(art::clipContours(o, art::rectRegion({-1000, -1000, 10, 10})).empty());
}

TEST_F(ArtTest, LetterShapeTakesItsColourWithADarkerEdge) {
    auto letter = art::letterShape("I", 200, {art::palette::blue});
    letter->x = 400;
    letter->y = 240;
    stage().addChild(letter);
    auto f = frame();
    const std::uint32_t middle = f->getPixel32(400, 240);
    EXPECT_EQ(alphaOf(middle), 255);
    EXPECT_GT(channel(middle, 0), channel(middle, 16) + 80);  // blue
    // Towards the edge of the stem the outline is darker than the fill.
    const rt::Rect ink = letter->graphics.bounds();
    const std::uint32_t edge = f->getPixel32(int(400 + ink.x + 3), 240);
    EXPECT_LT(channel(edge, 0) + channel(edge, 8), channel(middle, 0) + channel(middle, 8));
}

}  // namespace
