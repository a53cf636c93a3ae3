// Pointer input with touch semantics: targets, clicks, hover while pressed, swipes, drag.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/PointerInput.h"
#include "runtime/time/Ticker.h"
#include "support/ContextFixture.h"

namespace {

using rt::Container;
using rt::DisplayObject;
using rt::Event;
using rt::make;
using rt::Point;
using rt::PointerEvent;
using rt::Ref;
using rt::Shape;


Ref<Shape> rectShape(double x, double y, double w, double h, double alpha = 1) {
    auto s = make<Shape>();
    s->graphics.beginFill(0x4488CC, alpha);
    s->graphics.drawRect(x, y, w, h);
    s->graphics.endFill();
    return s;
}

// A named container holding one drawing: what game art looks like to the pointer.
Ref<Container> button(std::string name, double x, double y, double w, double h) {
    auto c = make<Container>();
    c->name = std::move(name);
    // The drawing itself gets no name. When it is hit, the container around it is what the pointer
    // reports, so tests can look for the container's name.
    c->addChild(rectShape(x, y, w, h));
    return c;
}

// Drives the pointer directly through press, move and release in stage coordinates, without real
// input. The tests read either the target at a point or the log of events.
class PointerTest : public testing_support::ContextTest {
protected:
    PointerTest() { stage().name = "stage"; }
    // The result is used without a null check: a point that hits no object gives the stage.
    std::string targetName(Point p) { return pointer().targetAt(p)->name; }
    // Logs "<type> <target>" for the given types as they reach o itself.
    void record(DisplayObject* o, std::vector<std::string_view> types) {
        // The lambda keeps the plain pointer o, so the object must live as long as events can
        // reach it.
        for (auto t : types)
            o->addEventListener(t, [this, o](Event& e) {
                if (e.currentTarget() == o) log_.push_back(e.type() + " " + o->name);
            });
    }
    // Down and up at one point, with no move and no tick between them.
    void tap(Point p) {
        pointer().press(p);
        pointer().release(p);
    }
    std::vector<std::string> log_;
};

// back covers x 100..500 and y 100..400; front is a disc of radius 50 around (400, 240). (360,
// 200) is about 56.6 from the centre, so it falls in the disc's box but misses the disc and
// reaches back. (700, 400) is outside both.
TEST_F(PointerTest, TargetIsTheTopmostDrawnShape) {
    struct Case {
        const char* name;
        // Changes the front container once both are on the stage, just before the target is looked
        // up.
        std::function<void(Container& front)> setup;
        Point p;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"inside the disc", [](Container&) {}, {400, 240}, "front"},
        {"inside the disc's box, outside the disc", [](Container&) {}, {360, 200}, "back"},
        {"fill at alpha 0", [](Container& f) {
             // The cast relies on the disc being the first and only child of front.
             auto* s = static_cast<Shape*>(f.getChildAt(0));
             // The opaque disc has to go first, or it would take the hit instead of the
             // transparent one.
             s->graphics.clear();
             s->graphics.beginFill(0xFFFFFF, 0);
             s->graphics.drawCircle(400, 240, 50);
         }, {400, 240}, "front"},
        {"invisible", [](Container& f) { f.visible = false; }, {400, 240}, "back"},
        {"scale 0", [](Container& f) { f.scaleX = 0; }, {400, 240}, "back"},
        {"invisible drawing", [](Container& f) { f.getChildAt(0)->visible = false; }, {400, 240}, "back"},
        {"outside everything", [](Container&) {}, {700, 400}, "stage"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto back = button("back", 100, 100, 400, 300);
        auto front = make<Container>();
        front->name = "front";
        auto disc = make<Shape>();
        disc->graphics.beginFill(0xFF0000);
        disc->graphics.drawCircle(400, 240, 50);
        front->addChild(disc);
        stage().addChild(back);
        // Added last, so front lies above back and gets the first chance at the point.
        stage().addChild(front);
        tc.setup(*front);
        EXPECT_EQ(targetName(tc.p), tc.expected);
        // The stage is shared by the cases; leftovers would lie under the next case's objects and
        // could answer for them.
        stage().removeChildren();
    }
}

// The point (350, 250) lies in the icon's drawing, which sits in btn above a floor that fills the
// stage. Switching off the children of btn makes btn itself answer. Switching off the icon lets
// the touch fall through to the floor, not to btn. A drawing that takes touches answers for itself
// instead of for its container.
TEST_F(PointerTest, PointerFlagsChooseWhoReportsTheTouch) {
    struct Case {
        const char* name;
        std::function<void(Container& btn, Container& icon)> setup;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"drawing reports its named container", [](Container&, Container&) {}, "icon"},
        {"children take no touches", [](Container& btn, Container&) { btn.mouseChildren = false; }, "btn"},
        {"container takes no touches: a press passes through",
         [](Container&, Container& icon) { icon.mouseEnabled = false; }, "floor"},
        {"a drawing that takes touches itself",
         [](Container&, Container& icon) { icon.getChildAt(0)->mouseEnabled = true; }, ""},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto floor = button("floor", 0, 0, 800, 480);
        auto btn = make<Container>();
        btn->name = "btn";
        auto icon = button("icon", 300, 200, 100, 100);
        btn->addChild(icon);
        stage().addChild(floor);
        stage().addChild(btn);
        tc.setup(*btn, *icon);
        EXPECT_EQ(targetName({350, 250}), tc.expected);
        stage().removeChildren();
    }
}

TEST_F(PointerTest, MaskLimitsHits) {
    auto floor = button("floor", 0, 0, 800, 480);
    auto panel = button("panel", 0, 0, 400, 400);
    auto window = rectShape(0, 0, 100, 100);
    // The panel stays 400 wide but can be touched only where the window lies, x and y 0..100. (50,
    // 50) is inside both. (200, 200) is inside the panel alone and goes to the floor below.
    panel->setMask(window);
    stage().addChild(floor);
    stage().addChild(panel);
    // It is added last and so covers the panel, yet (50, 50) still reports the panel.
    stage().addChild(window);  // a mask in the tree is not a target itself
    EXPECT_EQ(targetName({50, 50}), "panel");
    EXPECT_EQ(targetName({200, 200}), "floor");
}

TEST_F(PointerTest, ClickNeedsDownAndUpOnTheSameObject) {
    auto a = button("a", 0, 0, 200, 200);
    auto b = button("b", 300, 0, 200, 200);
    stage().addChild(a);
    stage().addChild(b);
    for (auto* o : {a.get(), b.get()}) record(o, {PointerEvent::DOWN, PointerEvent::UP, PointerEvent::CLICK});
    // Gains two digits for each event that reaches the stage: the event's own flag, then the
    // input's state.
    std::string held;
    for (auto type : {PointerEvent::DOWN, PointerEvent::UP, PointerEvent::CLICK})
        stage().addEventListener(type, [&](Event& e) {
            held += static_cast<PointerEvent&>(e).buttonDown ? '1' : '0';
            held += pointer().isDown() ? '1' : '0';
        });

    tap({100, 100});
    EXPECT_EQ(log_, (std::vector<std::string>{"mouseDown a", "mouseUp a", "click a"}));
    // Down gives "11", up "00" and click "00". The state has already changed when the up is
    // delivered.
    EXPECT_EQ(held, "110000") << "held on the down only, in the event and in the input's state";
    log_.clear();
    pointer().press({100, 100});
    // The pointer is still down, so this press is ignored and b gets no mouseDown. The release
    // then goes to b, the object under it, and there is no click because the press was on a.
    pointer().press({400, 100});  // one pointer counts
    pointer().release({400, 100});
    EXPECT_EQ(log_, (std::vector<std::string>{"mouseDown a", "mouseUp b"}));
}

TEST_F(PointerTest, ReleaseOffTheStageArrivesAsAnUpAtTheClampedPoint) {
    // Reaches beyond the stage at the top and on the right, so that the clamped point still lies
    // on it.
    auto edge = button("edge", 600, -50, 300, 200);
    stage().addChild(edge);
    Point upAt;
    edge->addEventListener(PointerEvent::UP, [&](Event& e) {
        auto& pe = static_cast<PointerEvent&>(e);
        upAt = {pe.stageX, pe.stageY};
    });
    record(edge.get(), {PointerEvent::UP, PointerEvent::CLICK});
    pointer().press({750, 50});
    pointer().move({900, -30});
    pointer().release({950, -40});
    // The release at (950, -40) is pulled back to the nearest point of the stage, (800, 0). That
    // point is on the same object as the press, so a click follows.
    EXPECT_EQ(upAt, (Point{800, 0}));
    EXPECT_EQ(log_, (std::vector<std::string>{"mouseUp edge", "click edge"}));
    EXPECT_FALSE(pointer().isDown());
}

TEST_F(PointerTest, HoverEventsOnlyWhilePressedAndOutBeforeMove) {
    auto a = button("a", 0, 0, 200, 200);
    auto b = button("b", 300, 0, 200, 200);
    stage().addChild(a);
    stage().addChild(b);
    const std::vector<std::string_view> types = {PointerEvent::OVER, PointerEvent::OUT, PointerEvent::ROLL_OVER,
                                                 PointerEvent::ROLL_OUT, PointerEvent::MOVE};
    record(a.get(), types);
    record(b.get(), types);

    // Moves without a press update the position but send no hover events.
    pointer().move({100, 100});
    pointer().move({400, 100});
    EXPECT_TRUE(log_.empty()) << "no hover without a press";
    EXPECT_EQ(pointer().position(), (Point{400, 100})) << "but the position is known (a cursor-following toy)";
    pointer().move({900, -5});
    EXPECT_EQ(pointer().position(), (Point{800, 0})) << "kept on the stage";

    // A finger has no hover before it touches, so the press itself brings the over events.
    pointer().press({100, 100});
    EXPECT_EQ(log_, (std::vector<std::string>{"mouseOver a", "rollOver a"}));
    log_.clear();
    pointer().move({400, 100});
    // The old object is left before the new one is entered, and the move comes last, sent to the
    // new object.
    EXPECT_EQ(log_, (std::vector<std::string>{"mouseOut a", "rollOut a", "mouseOver b", "rollOver b", "mouseMove b"}));
    log_.clear();
    // The log was cleared before this call, so the check below also shows that the release sends
    // no out events to b.
    pointer().release({400, 100});
    pointer().move({100, 100});
    EXPECT_TRUE(log_.empty()) << "released: hover stops";
}

// inner starts at (150, 100) on the stage and is scaled by 2, so (300, 200) is ((300 - 150) / 2,
// (200 - 100) / 2) = (75, 50) in it. outer is only moved by 50 and sees (250, 200).
TEST_F(PointerTest, EventsCarryLocalCoordinatesOfEachObjectOnTheWay) {
    auto outer = make<Container>();
    outer->name = "outer";
    outer->x = 50;
    auto inner = button("inner", 0, 0, 100, 100);
    inner->x = 100;
    inner->y = 100;
    inner->scaleX = inner->scaleY = 2;
    outer->addChild(inner);
    stage().addChild(outer);
    std::vector<std::pair<std::string, Point>> seen;
    for (DisplayObject* o : {static_cast<DisplayObject*>(inner.get()), static_cast<DisplayObject*>(outer.get()),
                             static_cast<DisplayObject*>(&stage())})
        o->addEventListener(PointerEvent::DOWN, [&seen, o](Event& e) {
            // The event's local point is read during the call, since it is different for each
            // object on the way up. The target stays inner throughout.
            auto& pe = static_cast<PointerEvent&>(e);
            EXPECT_EQ(e.targetName(), "inner");
            seen.push_back({o->name, {pe.localX, pe.localY}});
        });
    pointer().press({300, 200});
    using Seen = std::vector<std::pair<std::string, Point>>;
    EXPECT_EQ(seen, (Seen{{"inner", {75, 50}}, {"outer", {250, 200}}, {"stage", {300, 200}}}));
}

TEST_F(PointerTest, SwipeIsRecognisedOnTheStageAndCancelsTheClick) {
    struct Case {
        const char* name;
        // Where the pointer is released; each press is at (400, 240).
        Point to;
        // Ticks between press and release. The rows put the limit of 500 ms at 12 ticks, so 13 is
        // too slow.
        int ticksBetween;
        int expectedSwipe;  // 0: none, then a click
    };
    // A swipe needs at least 60 px sideways: 460 - 400 passes and 459 - 400 does not. "too steep"
    // moves 80 across and 50 down and fails, while 80 across and 10 down passes. The sign tells
    // the direction.
    const std::vector<Case> cases = {
        {"right", {480, 250}, 0, 1},
        {"left", {320, 250}, 2, -1},
        {"exactly 60 px", {460, 240}, 0, 1},
        {"59 px", {459, 240}, 0, 0},
        {"too steep", {480, 290}, 0, 0},
        {"500 ms", {480, 240}, 12, 1},
        {"slower than 500 ms", {480, 240}, 13, 0},
    };
    // Fills the stage, so that down and up land on the same object in each case. A missing click
    // can then only come from the swipe.
    auto pad = button("pad", 0, 0, 800, 480);
    stage().addChild(pad);
    int swipe = 0, clicks = 0;
    stage().addEventListener(rt::SwipeEvent::SWIPE, [&](Event& e) {
        EXPECT_EQ(e.currentTarget(), &stage());
        swipe = static_cast<rt::SwipeEvent&>(e).offsetX;
    });
    pad->addEventListener(PointerEvent::CLICK, [&](Event&) { ++clicks; });
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // 0 stands for no swipe, so both values must start afresh for each case.
        swipe = clicks = 0;
        pointer().press({400, 240});
        ctx_.ticker().tick(tc.ticksBetween);
        // One move halfway gives the pointer a path instead of a jump at the release.
        pointer().move({(400 + tc.to.x) / 2, (240 + tc.to.y) / 2});
        pointer().release(tc.to);
        EXPECT_EQ(swipe, tc.expectedSwipe);
        // The same gesture is never both: a swipe takes the place of the click.
        EXPECT_EQ(clicks, tc.expectedSwipe == 0 ? 1 : 0);
    }
}

TEST_F(PointerTest, DragKeepsTheRegistrationPointUnderThePointer) {
    auto parent = make<Container>();
    parent->x = 100;
    parent->y = 50;
    parent->scaleX = parent->scaleY = 2;
    // The drawing is centred on the tile's own origin, the registration point that the drag moves.
    auto tile = button("tile", -20, -20, 40, 40);
    parent->addChild(tile);
    stage().addChild(parent);

    pointer().press({300, 250});
    // With the centre locked the tile jumps under the pointer at once, before any move. In the
    // parent's space that is ((300 - 100) / 2, (250 - 50) / 2) = (100, 100), so the parent's
    // offset and scale have to be undone.
    pointer().startDrag(tile.get(), true);
    EXPECT_EQ(tile->localToGlobal({0, 0}), (Point{300, 250}));
    pointer().move({340, 270});
    EXPECT_EQ(tile->localToGlobal({0, 0}), (Point{340, 270}));
    EXPECT_EQ(pointer().dragged(), tile.get());
    // The pointer is still down, but the tile no longer follows the next move.
    pointer().stopDrag();
    pointer().move({500, 400});
    EXPECT_EQ(tile->localToGlobal({0, 0}), (Point{340, 270}));
    // The press below would be ignored if the pointer were still down.
    pointer().release({500, 400});

    // Without lockCenter the grab offset is kept.
    pointer().press({350, 280});
    // The tile is at (340, 270) and the pointer at (350, 280), so it is held 10 px off in both
    // directions. After the move to (370, 300) it must lie at (360, 290).
    pointer().startDrag(tile.get(), false);
    pointer().move({370, 300});
    EXPECT_EQ(tile->localToGlobal({0, 0}), (Point{360, 290}));
    pointer().release({370, 300});
}

}  // namespace
