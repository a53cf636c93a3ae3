// The drag and drop the sorting games share: start, the drag area, the drop's bounding box.
#include <gtest/gtest.h>

#include "minigames/DragPlay.h"
#include "minigames/MiniGameFixture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/PointerInput.h"
#include "sound/SoundIds.h"

namespace {

using minigames::DragPlay;

rt::Ref<rt::Container> box(const char* name, double x, double y, double w, double h) {
    auto c = rt::make<rt::Container>();
    c->name = name;
    c->x = x;
    c->y = y;
    auto s = rt::make<rt::Shape>();
    s->graphics.beginFill(0x3366CC);
    s->graphics.drawRect(-w / 2, -h / 2, w, h);
    s->graphics.endFill();
    c->addChild(s);
    return c;
}

// A screen with two pieces and one drop place, driven as a sorting game drives DragPlay:
// a press on a piece starts, a move may leave the area, a release is judged on "place".
class DragScreen : public rt::Container {
public:
    DragPlay drag{*this};
    bool canPick = true;
    int givenBack = 0, placed = 0;
    rt::Container* piece = nullptr;
    rt::Container* place = nullptr;

    void build() {
        addChild(box("floor", 400, 240, 800, 480));
        piece = add(box("piece", 200, 200, 60, 60));
        add(box("piece2", 300, 200, 60, 60));
        // A ring: its bounding box is 100 x 100, its middle is empty.
        auto ring = rt::make<rt::Container>();
        ring->name = "place";
        ring->x = 600;
        ring->y = 300;
        auto s = rt::make<rt::Shape>();
        s->graphics.beginFill(0xCC3333);
        s->graphics.drawRect(-50, -50, 100, 10);
        s->graphics.drawRect(-50, 40, 100, 10);
        s->graphics.endFill();
        ring->addChild(s);
        place = add(ring);
        add(box("cover", 600, 300, 20, 20));  // lies on top of the place's middle
        rt::WeakRef<DragScreen> self(this);
        addEventListener(rt::PointerEvent::DOWN, [self](rt::Event& e) {
            auto* s = self.get();
            auto* t = dynamic_cast<rt::Container*>(e.target());
            if (s && t && t->name.starts_with("piece")) s->drag.start(*t, s->canPick);
        }, {.owner = this});
        addEventListener(rt::PointerEvent::MOVE, [self](rt::Event&) {
            if (auto* s = self.get(); s && s->drag.leftArea()) ++s->givenBack;
        }, {.owner = this});
        addEventListener(rt::PointerEvent::UP, [self](rt::Event& ev) {
            auto* s = self.get();
            if (!s || !s->drag.active()) return;
            auto& e = static_cast<rt::PointerEvent&>(ev);
            const bool hit = DragPlay::holds(s->place, {e.stageX, e.stageY});
            s->drag.end(hit);
            ++(hit ? s->placed : s->givenBack);
        }, {.owner = this});
    }
};

class DragPlayTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        screen = rt::make<DragScreen>();
        screen->build();
        ctx->stage().addChild(screen);
    }
    void TearDown() override {
        screen->dispose();
        screen = nullptr;
        MiniGameTest::TearDown();
    }
    void pressAt(double x, double y) { runner->press({x, y}), step(); }
    void moveAt(double x, double y) { runner->move({x, y}), step(); }
    void releaseAt(double x, double y) { runner->release({x, y}), step(); }

    rt::Ref<DragScreen> screen;
};

TEST_F(DragPlayTest, APressOnAPieceCentresItUnderThePointerRaisedAndDeaf) {
    pressAt(215, 190);  // off the piece's centre
    ASSERT_TRUE(screen->drag.active());
    EXPECT_EQ(screen->drag.clip(), screen->piece);
    EXPECT_DOUBLE_EQ(screen->piece->x, 215);
    EXPECT_DOUBLE_EQ(screen->piece->y, 190);
    EXPECT_EQ(screen->getChildIndex(screen->piece), screen->numChildren() - 1);
    EXPECT_FALSE(screen->piece->mouseEnabled);
    EXPECT_FALSE(screen->piece->mouseChildren);
    moveAt(420, 330);
    EXPECT_DOUBLE_EQ(screen->piece->x, 420);
    EXPECT_DOUBLE_EQ(screen->piece->y, 330);
    // The piece takes no touch, so what lies beneath is the release's target.
    EXPECT_EQ(ctx->pointer().targetAt({420, 330})->name, "floor");
    releaseAt(420, 330);
    EXPECT_FALSE(screen->drag.active());
    EXPECT_TRUE(screen->piece->mouseEnabled);
    EXPECT_TRUE(screen->piece->mouseChildren);
    moveAt(500, 300);  // no longer follows
    EXPECT_DOUBLE_EQ(screen->piece->x, 420);
}

TEST_F(DragPlayTest, NoDragWithoutCanPickAndOneDragAtATime) {
    screen->canPick = false;
    pressAt(200, 200);
    EXPECT_FALSE(screen->drag.active());
    releaseAt(200, 200);
    screen->canPick = true;
    pressAt(200, 200);
    ASSERT_EQ(screen->drag.clip(), screen->piece);
    auto* other = dynamic_cast<rt::Container*>(screen->getChildByName("piece2"));
    ASSERT_TRUE(other);
    EXPECT_FALSE(screen->drag.start(*other, true));
    EXPECT_EQ(screen->drag.clip(), screen->piece);
    EXPECT_TRUE(other->mouseEnabled);
}

// The area is 10..780 x 10..470 with its edges inside; one step past ends the drag at once.
TEST_F(DragPlayTest, LeavingTheAreaIsAMissAtOnceWithThePointerStillDown) {
    struct Case {
        double x, y;
        bool goesOn;
    };
    const Case cases[] = {
        {780, 240, true}, {781, 240, false}, {10, 240, true}, {9, 240, false},
        {400, 470, true}, {400, 471, false}, {400, 10, true}, {400, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        screen->givenBack = 0;
        pressAt(200, 200);
        ASSERT_TRUE(screen->drag.active());
        const auto mark = logMark();
        moveAt(c.x, c.y);
        EXPECT_EQ(screen->drag.active(), c.goesOn);
        EXPECT_EQ(screen->givenBack, c.goesOn ? 0 : 1);
        EXPECT_EQ(playsOf(SoundIds::SOUND_DROP, mark), c.goesOn ? 0 : 1);
        EXPECT_TRUE(ctx->pointer().isDown());
        releaseAt(c.x, c.y);
        screen->piece->x = 200, screen->piece->y = 200;
    }
}

TEST_F(DragPlayTest, AfterLeavingTheAreaOnlyANewPressStartsADrag) {
    pressAt(200, 200);
    moveAt(790, 200);
    ASSERT_FALSE(screen->drag.active());
    screen->piece->x = 200, screen->piece->y = 200;  // the game gives it back
    const auto mark = logMark();
    moveAt(200, 200);  // back over the piece, finger still down
    moveAt(600, 300);
    EXPECT_FALSE(screen->drag.active());
    EXPECT_DOUBLE_EQ(screen->piece->x, 200);
    releaseAt(600, 300);  // nothing to drop
    EXPECT_EQ(screen->placed + screen->givenBack, 1);
    EXPECT_EQ(playsOf(SoundIds::SOUND_DROP, mark) + playsOf(SoundIds::SOUND_PLACINGSOUND, mark), 0);
    pressAt(200, 200);
    EXPECT_TRUE(screen->drag.active());
}

// The drop is judged on the place's bounding box, whatever is drawn or lies on top there.
TEST_F(DragPlayTest, TheDropTestsTheBoundingBoxOfThePlace) {
    struct Case {
        double x, y;
        bool hidden;
        bool hit;
    };
    const Case cases[] = {
        {600, 300, false, true},   // the ring's empty middle, under "cover"
        {550, 250, false, true},   // the box's corner, edge included
        {650, 350, false, true},
        {651, 300, false, false},  // just outside
        {600, 200, false, false},
        {600, 300, true, true},    // a hidden place still has its box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << (c.hidden ? " hidden" : ""));
        screen->place->visible = !c.hidden;
        screen->placed = screen->givenBack = 0;
        pressAt(200, 200);
        moveAt(c.x, c.y);
        const auto mark = logMark();
        releaseAt(c.x, c.y);
        EXPECT_EQ(screen->placed, c.hit ? 1 : 0);
        EXPECT_EQ(screen->givenBack, c.hit ? 0 : 1);
        EXPECT_EQ(playsOf(SoundIds::SOUND_PLACINGSOUND, mark), c.hit ? 1 : 0);
        EXPECT_EQ(playsOf(SoundIds::SOUND_DROP, mark), c.hit ? 0 : 1);
        screen->piece->x = 200, screen->piece->y = 200;
    }
}

}  // namespace
