// Vector drawings as geometry: bounds with strokes, line-style state, fill rule.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/display/Graphics.h"

namespace {

using rt::Graphics;
using rt::Point;
using rt::Rect;

// A stroke lies half on each side of its path. A width of 10 around {10, 10, 100, 50} moves the
// edges out by 5 and gives {5, 5, 110, 60}; a circle of radius 20 with width 2 reaches 21 from its
// centre.
TEST(GraphicsTest, BoundsCoverFillsAndHalfTheStrokeWidth) {
    struct Case {
        const char* name;
        std::function<void(Graphics&)> draw;
        // An empty rectangle here means that the drawing must have no bounds.
        Rect bounds;
    };
    const std::vector<Case> cases = {
        {"fill only", [](Graphics& g) { g.beginFill(0xFF0000); g.drawRect(10, 10, 100, 50); g.endFill(); },
         {10, 10, 100, 50}},
        {"line only", [](Graphics& g) { g.lineStyle(10, 0x000000); g.drawRect(10, 10, 100, 50); },
         {5, 5, 110, 60}},
        {"fill and line", [](Graphics& g) {
             // Width 4 adds 2 on each side of the filled rectangle, hence {8, 8, 104, 54}.
             g.lineStyle(4, 0x000000);
             g.beginFill(0xFF0000);
             g.drawRect(10, 10, 100, 50);
             g.endFill();
         }, {8, 8, 104, 54}},
        {"stroked circle", [](Graphics& g) { g.lineStyle(2, 0x000000); g.drawCircle(0, 0, 20); },
         {-21, -21, 42, 42}},
        {"line without a style", [](Graphics& g) { g.moveTo(0, 0); g.lineTo(50, 50); }, Rect::empty()},
        {"line after the style is dropped", [](Graphics& g) {
             // The stroked part runs from x 0 to 10 at width 6. The expected box also reaches 3
             // beyond both ends: x -3..13, y -3..3.
             g.lineStyle(6);
             g.moveTo(0, 0);
             g.lineTo(10, 0);
             // From here the pen still moves, but the segment out to x 90 adds nothing to the
             // bounds.
             g.noLine();
             g.lineTo(90, 0);
         }, {-3, -3, 16, 6}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Graphics g;
        tc.draw(g);
        Rect b = g.bounds();
        // Position and size of empty bounds say nothing useful, so the comparison stops at
        // emptiness.
        if (tc.bounds.isEmpty()) {
            EXPECT_TRUE(b.isEmpty());
            continue;
        }
        EXPECT_NEAR(b.x, tc.bounds.x, 0.05);
        EXPECT_NEAR(b.y, tc.bounds.y, 0.05);
        // A size depends on two edges, each allowed to be off by 0.05, so it gets twice the
        // tolerance.
        EXPECT_NEAR(b.width, tc.bounds.width, 0.1);
        EXPECT_NEAR(b.height, tc.bounds.height, 0.1);
    }
}

TEST(GraphicsTest, ClearDropsCommandsAndTheLineStyle) {
    Graphics g;
    g.lineStyle(8, 0x112233);
    g.beginFill(0xFFFFFF);
    g.drawRect(0, 0, 40, 40);
    g.endFill();
    // Proves that there was something to clear; without it the checks below could pass on a
    // drawing that never worked.
    ASSERT_FALSE(g.bounds().isEmpty());

    g.clear();
    EXPECT_TRUE(g.empty());
    EXPECT_TRUE(g.bounds().isEmpty());
    g.moveTo(0, 0);
    g.lineTo(100, 100);
    EXPECT_TRUE(g.bounds().isEmpty()) << "a line after clear() draws nothing";
    // The point is the middle of the line just drawn, so a surviving style of width 8 would make
    // it a hit.
    EXPECT_FALSE(g.hit({50, 50}));
}

TEST(GraphicsTest, HitFollowsTheDrawnShape) {
    Graphics ring;
    ring.beginFill(0x00AAFF);
    ring.drawCircle(0, 0, 50);
    ring.drawCircle(0, 0, 25);  // even-odd: a hole
    ring.endFill();
    Graphics ghost;
    // A fill with alpha 0 cannot be seen, yet it still counts as a hit area.
    ghost.beginFill(0x000000, 0);
    ghost.drawRect(0, 0, 10, 10);
    ghost.endFill();
    Graphics wire;
    // Half of the width of 10 lies on each side of the line, so y 4 is on the stroke and y 8 is
    // beside it.
    wire.lineStyle(10, 0x000000);
    wire.moveTo(0, 0);
    wire.lineTo(100, 0);

    struct Row {
        const char* name;
        const Graphics* g;
        Point p;
        bool hit;
    };
    // The band lies between the radii 25 and 50: 37 is inside it, and (-26, -26) is about 36.8
    // from the centre. (40, 40) is inside the bounding box but about 56.6 out, so testing the
    // bounds alone would fail that row.
    for (const Row& r : {Row{"ring centre", &ring, {0, 0}, false}, Row{"ring band", &ring, {37, 0}, true},
                         Row{"ring band diagonal", &ring, {-26, -26}, true}, Row{"ring outside", &ring, {40, 40}, false},
                         Row{"alpha-0 fill", &ghost, {5, 5}, true}, Row{"on the stroke", &wire, {50, 4}, true},
                         Row{"beside the stroke", &wire, {50, 8}, false}}) {
        EXPECT_EQ(r.g->hit(r.p), r.hit) << r.name;
    }
}

}  // namespace
