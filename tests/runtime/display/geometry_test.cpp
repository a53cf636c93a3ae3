// Bounds, sizes, coordinate spaces and hit tests of display objects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/core/Context.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "support/ContextFixture.h"

namespace {

using rt::Container;
using rt::make;
using rt::Point;
using rt::Rect;
using rt::Ref;
using rt::Shape;


// Adds nothing to the shared fixture, which supplies the stage the tests build on.
class GeometryTest : public testing_support::ContextTest {
};

// Filled but not stroked, so the bounds are exactly the given rectangle.
Ref<Shape> rect(double x, double y, double w, double h) {
    auto s = make<Shape>();
    s->graphics.beginFill(0xFF8800);
    s->graphics.drawRect(x, y, w, h);
    s->graphics.endFill();
    return s;
}

// Also without a stroke: the bounds are the square of side 2r around the centre.
Ref<Shape> circle(double cx, double cy, double r) {
    auto s = make<Shape>();
    s->graphics.beginFill(0x33AA33);
    s->graphics.drawCircle(cx, cy, r);
    s->graphics.endFill();
    return s;
}

// Rotation goes through sines and cosines, so the sides are compared within a tolerance instead of
// exactly.
void expectRectNear(const Rect& got, const Rect& want, double eps = 1e-6) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.width, want.width, eps);
    EXPECT_NEAR(got.height, want.height, eps);
}

void expectPointNear(Point got, Point want, double eps = 1e-7) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
}

// In the parent the child covers x 5..15 and y 0..20. Scaling by 2 gives 10..30 and 0..40, the
// quarter turn maps (x, y) to (-y, x) and gives -40..0 and 10..30, and the move by 100 gives
// 60..100 and 110..130. That is the {60, 110, 40, 20} expected on the stage.
TEST_F(GeometryTest, BoundsInEachSpaceThroughScaledRotatedParent) {
    auto parent = make<Container>();
    parent->x = 100;
    parent->y = 100;
    parent->scaleX = parent->scaleY = 2;
    parent->rotation = 90;
    auto child = rect(0, 0, 10, 20);
    child->x = 5;
    parent->addChild(child);
    stage().addChild(parent);
    auto sibling = make<Container>();
    sibling->x = sibling->y = 50;
    sibling->scaleX = sibling->scaleY = 0.5;
    stage().addChild(sibling);

    // The trace labels share one scope, so they add up: a failure further down prints the earlier
    // labels as well as its own.
    SCOPED_TRACE("stage");
    expectRectNear(child->getBounds(&stage()), {60, 110, 40, 20});
    // A null space means the same as the stage here.
    expectRectNear(child->getBounds(nullptr), {60, 110, 40, 20});
    SCOPED_TRACE("parent");
    expectRectNear(child->getBounds(parent.get()), {5, 0, 10, 20});
    SCOPED_TRACE("own");
    // In its own space the child's x of 5 plays no part.
    expectRectNear(child->getBounds(child.get()), {0, 0, 10, 20});
    SCOPED_TRACE("unrelated object");
    // The stage rectangle is taken back through the sibling's transform: (60 - 50) / 0.5 = 20,
    // (110 - 50) / 0.5 = 120, and the sizes 40 and 20 double.
    expectRectNear(child->getBounds(sibling.get()), {20, 120, 80, 40});
    SCOPED_TRACE("container");
    expectRectNear(parent->getBounds(&stage()), {60, 110, 40, 20});
}

TEST_F(GeometryTest, WidthAndHeightSettersScaleToTheBounds) {
    auto box = make<Container>();
    auto art = rect(10, 0, 40, 20);
    art->x = 30;
    box->addChild(art);
    // The art covers x 40..80 inside the box. Width is the extent of the content, 40, not the
    // distance from the box's origin to its far edge.
    EXPECT_DOUBLE_EQ(box->width(), 40);
    box->setWidth(80);
    box->setHeight(10);
    // The setters store a scale, not a size: 80 / 40 = 2 and 10 / 20 = 0.5.
    EXPECT_DOUBLE_EQ(box->scaleX, 2);
    EXPECT_DOUBLE_EQ(box->scaleY, 0.5);
    EXPECT_DOUBLE_EQ(box->width(), 80);
    EXPECT_DOUBLE_EQ(box->height(), 10);

    auto turned = rect(0, 0, 40, 20);
    turned->rotation = 90;
    // Width and height are measured after the object's own rotation, so a quarter turn swaps 40
    // and 20.
    EXPECT_NEAR(turned->width(), 20, 1e-9);
    EXPECT_NEAR(turned->height(), 40, 1e-9);

    auto empty = make<Container>();
    empty->setWidth(50);
    // With no content the width is 0 and no scale could make it 50, so the scale keeps its old
    // value instead of becoming infinite.
    EXPECT_EQ(empty->scaleX, 1);
    EXPECT_EQ(empty->width(), 0);
}

TEST_F(GeometryTest, HitTestPointByBoundsAndByShape) {
    auto parent = make<Container>();
    parent->x = 200;
    parent->scaleX = parent->scaleY = 2;
    auto disc = circle(50, 50, 25);  // global centre (300, 100), radius 50
    parent->addChild(disc);
    stage().addChild(parent);
    struct Row {
        Point p;
        bool byBounds, byShape;
    };
    // The disc's stage box is x 250..350, y 50..150. (260, 60) lies in it but about 56.6 from the
    // centre, beyond the radius of 50, so the two tests differ there. (345, 100) is 45 away and
    // hits both ways.
    for (Row r : {Row{{300, 100}, true, true}, Row{{260, 60}, true, false}, Row{{345, 100}, true, true},
                  Row{{400, 100}, false, false}}) {
        EXPECT_EQ(disc->hitTestPoint(r.p.x, r.p.y), r.byBounds) << r.p.x << "," << r.p.y;
        EXPECT_EQ(disc->hitTestPoint(r.p.x, r.p.y, true), r.byShape) << r.p.x << "," << r.p.y;
        // The container draws nothing itself, so its answer by shape has to come from the disc
        // inside it.
        EXPECT_EQ(parent->hitTestPoint(r.p.x, r.p.y, true), r.byShape) << "container " << r.p.x << "," << r.p.y;
    }
    disc->visible = false;
    EXPECT_FALSE(disc->hitTestPoint(300, 100, true));
}

TEST_F(GeometryTest, HitTestObjectUsesUprightStageBounds) {
    auto a = circle(50, 50, 50);
    stage().addChild(a);
    auto holder = make<Container>();
    holder->scaleX = holder->scaleY = 0.5;
    auto b = circle(280, 280, 100);  // global centre (140, 140), radius 50: bounds overlap, discs do not
    holder->addChild(b);
    stage().addChild(holder);
    // The boxes are 0..100 and 90..190 on both axes and share a corner. The centres are about 127
    // apart, more than the two radii of 50 together, so a test by shape would say no.
    EXPECT_TRUE(a->hitTestObject(*b));
    EXPECT_TRUE(b->hitTestObject(*a));
    holder->x = 20;  // bounds now 110..210: apart
    EXPECT_FALSE(a->hitTestObject(*b));
}

TEST_F(GeometryTest, LocalAndGlobalCoordinatesRoundTrip) {
    auto outer = make<Container>();
    outer->x = 100;
    outer->y = 100;
    outer->rotation = 90;
    outer->scaleX = outer->scaleY = 2;
    auto inner = make<Container>();
    inner->x = 10;
    outer->addChild(inner);
    stage().addChild(outer);
    // inner (5, 0) -> outer (15, 0) -> scaled (30, 0) -> turned (0, 30) -> moved (100, 130)
    expectPointNear(inner->localToGlobal({5, 0}), {100, 130});
    // The inverse of the trace above has to lead back to the starting point.
    expectPointNear(inner->globalToLocal({100, 130}), {5, 0});

    // Uneven scaling combined with rotation makes the order of the steps matter, so an inverse
    // that undoes them in the wrong order would show here.
    inner->rotation = -75;
    inner->scaleX = 0.5;
    inner->scaleY = 3;
    inner->y = -7;
    outer->rotation = 30;
    for (Point p : {Point{0, 0}, Point{12.5, -3}, Point{-400, 250}}) {
        expectPointNear(inner->globalToLocal(inner->localToGlobal(p)), p);
        // Going up to the stage and back down to outer must equal one step through inner's own
        // matrix, which maps its points into the parent's space.
        expectPointNear(outer->globalToLocal(inner->localToGlobal(p)), inner->matrix().apply(p));
    }
}

}  // namespace
