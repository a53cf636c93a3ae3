/*
 * Drives the vertical TouchList and the horizontal TouchList2 with presses, moves and releases and
 * compares the content position after each fire of the list's timer. A drag sets the position
 * directly; after the release the timer glides the content on, springs it back into range, fades
 * the bar and then stops itself. The valid range runs from 0 down to the window size minus the
 * content size, so 300 px in a window of 100 ends at -200. Other tests cover the item stack, the
 * highlight and tap events of renderers, teardown, and the opening position that comes from the
 * gift data in Yoppa::S.
 */
#include <cmath>
#include <string>

#include "menus/touchlist/ListFixture.h"

namespace {

// Tolerance for positions built from a few multiplications.
constexpr double kEps = 1e-9;

}  // namespace

class TouchListTest : public ListFixture {};

TEST_F(TouchListTest, ContentWaitsForTheThresholdThenFollowsTheFinger) {
    makeList<TouchList>(200, 100, {400});
    // The moves end 20 and 39 px from the press, both under the threshold. The next one, to 30, is
    // 50 px away and moves the content by all 50, not by the 10 beyond the threshold.
    drag(80, {60, 41});
    EXPECT_EQ(list->position(), 0) << "within 40 px of the press nothing moves";
    EXPECT_FALSE(list->isTouching);
    move(30);
    EXPECT_TRUE(list->isTouching);
    EXPECT_DOUBLE_EQ(list->position(), -50) << "the move past the threshold jumps by the whole displacement";
    move(10);
    EXPECT_DOUBLE_EQ(list->position(), -70) << "then one to one";
    release(10);
    EXPECT_FALSE(list->isTouching);
    EXPECT_DOUBLE_EQ(list->inertia, -20) << "the glide starts at the finger's last step";
}

TEST_F(TouchListTest, AFlickGlidesOnSlowerEachTickAndStops) {
    TouchList& l = makeList<TouchList>(200, 100, {250, 250, 250, 250});
    // Moving from 90 to 45 passes the threshold and puts the content at -45. The move to 15 brings
    // it to -75 and leaves -30 as the speed of the glide.
    drag(90, {45, 15});  // last step 30 px up
    release(15);
    const double released = l.position();
    ASSERT_DOUBLE_EQ(released, -75);
    // The timer stops itself at rest, so fewer than 60 fires may be recorded before the tick limit
    // of fires ends the wait. The loops below are therefore bounded by positions.size().
    fires(60);
    double expectedStep = -30, previous = released;
    std::size_t moving = 0;
    for (; moving < positions.size() && positions[moving] != previous; ++moving) {
        // The first tick moves the full 30 px, and each later step is 0.9 of the one before. The
        // 33rd step is about 1.03 px; the next would be about 0.93, so the glide ends there.
        EXPECT_NEAR(positions[moving] - previous, expectedStep, kEps) << "tick " << moving;
        previous = positions[moving];
        expectedStep *= 0.9;
    }
    EXPECT_EQ(moving, 33u) << "it glides while the step is more than 1 px";
    EXPECT_LE(std::abs(expectedStep), 1.0);
    for (std::size_t i = moving; i < positions.size(); ++i) EXPECT_EQ(positions[i], previous);
    EXPECT_EQ(l.inertia, 0);

    // The bar showed while gliding and fades out over ten ticks once the list rests.
    EXPECT_GT(l.barLength(), 0);
    EXPECT_EQ(l.scrollBar->alpha, 0) << "settled after ten ticks without motion";
    const double barTop = l.scrollBar->y;
    // The bar stands as far down its 100 px track as the content is scrolled through its 1000 px:
    // a rest near -365.7 puts it near 36.57.
    EXPECT_NEAR(barTop, 100 * -previous / 1000, kEps);
}

TEST_F(TouchListTest, ADragPastEitherEndSpringsBack) {
    struct Case {
        const char* what;
        bool horizontal;
        double start;  // content position before the drag
        double dragBy;
        std::vector<double> positions;  // after the release, one per tick, ending settled
    };
    // Both lists hold 300 px in a window of 100, so the end is at -200. The gap of 10 px shrinks
    // to 9 and then 8.1, giving -209 and -208.1.
    const double t1 = -200 - 10 * 0.9, t2 = -200 - 10 * 0.81;
    const Case cases[] = {
        {"pulled 100 px past the start shows 10 px, then 70 % less per tick", false, 0, 100, {3, 0}},
        {"the same across", true, 0, 100, {3, 0}},
        {"a tenth of the gap past the end per tick", false, -200, -100, {t1, t2}},
        {"half the gap past the end per tick across", true, -200, -100, {-205, -202.5, -201.25, -200.625, -200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.horizontal) makeList<TouchList2>(100, 80, {150, 150});
        else makeList<TouchList>(200, 100, {150, 150});
        list->setPosition(c.start);
        drag(50, {50 + c.dragBy});
        // Past an end only the square root of the overshoot is shown: 100 px of finger travel
        // gives 10 px.
        EXPECT_NEAR(list->position(), c.start + (c.dragBy > 0 ? 10 : -10), kEps) << "the overshoot shows as its root";
        release(50 + c.dragBy);
        fires(static_cast<int>(c.positions.size()));
        for (std::size_t i = 0; i < c.positions.size(); ++i) EXPECT_NEAR(positions[i], c.positions[i], kEps) << i;
        // The finger's last step was 100 px, so without this the content would glide on against
        // the spring.
        EXPECT_EQ(list->inertia, 0) << "the spring ends the glide";
        list->dispose();
    }
}

TEST_F(TouchListTest, TheEndSpringOfTheVerticalListClosesTheLastPixelAtOnce) {
    makeList<TouchList>(200, 100, {300});
    // Placed 10 px past the end without a drag, so the spring works alone, with no glide mixed in.
    list->setPosition(-210);
    fires(40);
    double gap = 10;
    std::size_t i = 0;
    // Follows the gap until it is 1 px or less, which takes 22 ticks and leaves about 0.985. The
    // tick after that must land on -200 exactly.
    for (; gap > 1; ++i) {
        gap *= 0.9;
        ASSERT_NEAR(positions[i], -200 - gap, kEps) << i;
    }
    EXPECT_EQ(positions[i], -200) << "a gap of 1 px or less closes whole";
    EXPECT_EQ(positions.back(), -200);
}

TEST_F(TouchListTest, ShortContentAndAnEmptyListSettleAtTheTop) {
    struct Case {
        const char* what;
        std::vector<double> sizes;
        double dragBy, shown, firstTick;
    };
    // 60 px of content in a window of 100 has nowhere to scroll, so both ends of the range are 0.
    // The two directions still spring back at different rates: -10 goes to -8, while 10 goes to 3.
    const Case cases[] = {
        {"short content pulled up returns by x0.8", {60}, -100, -10, -8},
        {"short content pulled down returns by x0.3", {60}, 100, 10, 3},
        {"an empty list rubber-bands upwards", {}, -100, -10, -8},
        {"an empty list rubber-bands downwards", {}, 100, 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TouchList& l = makeList<TouchList>(200, 100, c.sizes);
        // The first of the two moves is 50 px and already passes the threshold. The shown 10 px
        // comes from the whole 100, not from adding up the roots of the two halves.
        drag(50, {50 + c.dragBy / 2, 50 + c.dragBy});
        EXPECT_NEAR(l.position(), c.shown, kEps);
        EXPECT_TRUE(std::isfinite(l.scrollBar->y)) << "no bar to place, nothing divided by an empty extent";
        EXPECT_EQ(l.scrollBar->y, 0);
        release(50 + c.dragBy);
        fires(1);
        EXPECT_NEAR(positions[0], c.firstTick, kEps);
        fires(40);
        EXPECT_EQ(l.position(), 0);
        EXPECT_TRUE(l.scrollBar->graphics.empty()) << "content within the window draws no bar";
        l.dispose();
    }
}

TEST_F(TouchListTest, AReleaseOutsideTheListEndsTheDrag) {
    struct Case {
        const char* what;
        rt::Point releaseAt;
    };
    const Case cases[] = {
        {"below the list on the stage", {kLeft + 100, 400}},
        {"to the side of the list", {20, 100}},
        {"off the window", {1200, -300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TouchList& l = makeList<TouchList>(200, 100, {500});
        drag(90, {40, 20});
        ASSERT_TRUE(l.isTouching);
        // The list starts at 60 px on the stage, so a point at 30 is above it whatever its x is.
        ctx->pointer().move({c.releaseAt.x, 30});  // the finger leaves the list while dragging
        EXPECT_TRUE(l.isTouching) << "moves outside the list still drag it";
        ctx->pointer().release(c.releaseAt);
        EXPECT_FALSE(l.isTouching);
        EXPECT_FALSE(l.pressed());
        fires(60);
        EXPECT_EQ(l.position(), positions.back());
        EXPECT_EQ(l.inertia, 0) << "the glide ran out on the ticks";

        // The list hears the next press.
        const double rest = l.position();
        // The first move is 60 px from the new press and the second adds 10, so the content
        // follows by 70. A press left over from the earlier drag would give another distance.
        drag(20, {80, 90});
        EXPECT_NEAR(l.position(), rest + 70, kEps);
        release(90);
        l.dispose();
    }
}

TEST_F(TouchListTest, ItemsStackByTheirSizeWhenAddedAndRemovalsLeaveGaps) {
    TouchList& l = makeList<TouchList>(200, 100, {120, 80, 50});
    ASSERT_EQ(l.list->numChildren(), 3);
    EXPECT_EQ(l.list->getChildAt(1)->y, 120);
    EXPECT_EQ(l.list->getChildAt(2)->y, 200);
    EXPECT_EQ(l.scrollListHeight(), 250);
    EXPECT_EQ(l.scrollBar->alpha, 0) << "a bar is drawn once the content outgrows the track";
    // The bar is to the track as the window is to the content: 100 * 100 / 250 is 40 px.
    EXPECT_DOUBLE_EQ(l.barLength(), 100.0 * 100 / 250);

    // Past the last index, below zero and between two items: each must be refused without removing
    // a neighbour.
    for (double bad : {3.0, -1.0, 0.5}) l.removeListItem(bad);
    EXPECT_EQ(l.list->numChildren(), 3) << "a place without an item is refused";
    l.removeListItem(0);
    EXPECT_EQ(l.list->numChildren(), 2);
    EXPECT_EQ(l.list->getChildAt(0)->y, 120) << "the others keep their places";
    EXPECT_EQ(l.scrollListHeight(), 250) << "and the extent stays, so the gap can still be dragged";

    l.removeListItems();
    EXPECT_EQ(l.list->numChildren(), 0);
    // 30 px past the start would normally make the timer run and spring the content back. After
    // removeListItems it does neither.
    l.setPosition(30);
    ticks(30);
    EXPECT_TRUE(positions.empty()) << "the timer stays stopped";
    EXPECT_EQ(l.position(), 30) << "no spring after removeListItems";
}

TEST_F(TouchListTest, TheTimerPausesAtRestAndGoesOnWhenPressedOrMoved) {
    TouchList& l = makeList<TouchList>(200, 100, {400});
    ticks(2);
    EXPECT_FALSE(l.listTimer->running()) << "nothing to spring, glide, fade or wait for";
    positions.clear();
    ticks(10);
    EXPECT_TRUE(positions.empty());

    l.setPosition(30);
    EXPECT_TRUE(l.listTimer->running());
    ticks(10);
    // 30 goes to 9 and then 2.7; a further 0.81 would be under 1 px, so the content lands on 0.
    // The vectors are compared without a tolerance, so the values are written as products to round
    // as the list's own do.
    EXPECT_EQ(positions, (std::vector<double>{30 * 0.3, 30 * 0.3 * 0.3, 0})) << "it springs back and rests again";
    EXPECT_FALSE(l.listTimer->running());

    l.addListItem(block(50));
    EXPECT_TRUE(l.listTimer->running()) << "new content may leave it out of range";
    ticks(2);
    EXPECT_FALSE(l.listTimer->running());

    // Nothing moves during the hold, but the timer has to keep running, because the highlight of a
    // held item is counted in its ticks.
    press(50);
    EXPECT_TRUE(l.listTimer->running());
    ticks(10);
    EXPECT_TRUE(l.listTimer->running()) << "held while pressed";
    release(50);
    ticks(2);
    EXPECT_FALSE(l.listTimer->running());
}

TEST_F(TouchListTest, LeavingTheDisplayTreeTearsTheListDown) {
    TouchList& l = makeList<TouchList>(200, 100, {300});
    rt::Ref<rt::Container> holder = rt::make<rt::Container>();
    ctx->stage().addChild(holder);
    // The list ends up on the stage again through the holder, but passing through the removal has
    // already dropped its timer and children for good.
    holder->addChild(list);  // re-parenting takes it off the stage first
    EXPECT_EQ(l.listTimer, nullptr);
    EXPECT_EQ(l.numChildren(), 0) << "a list serves once";
    drag(50, {0});
    EXPECT_FALSE(l.pressed());
    holder->dispose();
}

TEST_F(TouchListTest, ARendererIsHighlightedAfterSixStillTicksOnASettledList) {
    TouchList& l = makeList<TouchList>(200, 100);
    auto item = block<CountingRenderer>(300);
    l.addListItem(item);
    // Lets the bar fade out fully, since this list counts as settled only then.
    ticks(20);
    ASSERT_EQ(l.scrollBar->alpha, 0);

    press(50);
    // The pointer press reaches the list and the item event is sent by hand, because this renderer
    // does not watch the pointer itself. Both are needed to begin the wait for the highlight.
    item->send(ListItemEvent::ITEM_PRESS);
    EXPECT_TRUE(l.tapEnabled);
    fires(5);
    EXPECT_EQ(item->selects, 0);
    fires(1);
    EXPECT_EQ(item->selects, 1) << "the highlight comes on the sixth tick";
    EXPECT_FALSE(l.tapEnabled);
    release(50);
    EXPECT_EQ(item->unselects, 1) << "the release clears it";

    int selectedOnList = 0;
    l.addEventListener(ListItemEvent::ITEM_SELECTED, [&](rt::Event& e) {
        EXPECT_EQ(static_cast<ListItemEvent&>(e).renderer, item.get());
        ++selectedOnList;
    });
    item->send(ListItemEvent::ITEM_SELECTED);
    EXPECT_EQ(selectedOnList, 1) << "a tap on a settled list is sent on";

    // While the list moves, presses are not highlighted and taps are dropped.
    drag(80, {20});
    release(20);
    fires(1);
    // A visible bar marks the list as still moving. The events sent next are the same as above, so
    // only that state can change their outcome.
    ASSERT_GT(l.scrollBar->alpha, 0);
    item->send(ListItemEvent::ITEM_PRESS);
    EXPECT_FALSE(l.tapEnabled);
    item->send(ListItemEvent::ITEM_SELECTED);
    EXPECT_EQ(selectedOnList, 1);
}

TEST_F(TouchListTest, TheHorizontalListIsSettledWhileStill) {
    TouchList2& l = makeList<TouchList2>(200, 100);
    auto item = block<CountingRenderer>(600);
    l.addListItem(item);
    int selectedOnList = 0;
    l.addEventListener(ListItemEvent::ITEM_SELECTED, [&](rt::Event&) { ++selectedOnList; });
    // No tick has run yet, so a tap must pass without waiting for a bar to fade.
    item->send(ListItemEvent::ITEM_SELECTED);
    EXPECT_EQ(selectedOnList, 1) << "a new list at rest counts as settled";

    press(50);
    item->send(ListItemEvent::ITEM_SELECTED);
    EXPECT_EQ(selectedOnList, 1) << "not while pressed";
    drag(50, {-30});
    release(-30);
    item->send(ListItemEvent::ITEM_SELECTED);
    EXPECT_EQ(selectedOnList, 1) << "not while gliding";
    fires(60);
    item->send(ListItemEvent::ITEM_SELECTED);
    EXPECT_EQ(selectedOnList, 2);

    l.resize(300, 90);
    EXPECT_EQ(item->itemWidth, 300) << "resize passes the width to renderers";
}

TEST_F(TouchListTest, TheGiftStripOpensAtTheNewestGift) {
    struct Case {
        const char* what;
        bool showGiftOnPos;
        std::vector<int> newest;  // letters (0 = A) with gift count 1, each won
        double start;
    };
    const Case cases[] = {
        {"gift Z is the newest", true, {25}, -6072.6},
        {"gift D", true, {3}, -551.55},
        {"a later letter wins", true, {2, 10}, -2388.6},
        {"no letter at count 1", true, {}, 0},
        {"not asked to", false, {25}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, or letters won in earlier rows would still count and could win as
        // the later letter.
        Yoppa::S = RootStatics{};
        Yoppa::S.showGiftOnPos = c.showGiftOnPos;
        for (int letter : c.newest) {
            Yoppa::S.numberOfGift[static_cast<std::size_t>(letter)] = 1;
            Yoppa::S.GOT_GIFT[static_cast<std::size_t>(letter)] = true;
        }
        TouchList2& l = makeList<TouchList2>(850, 465);
        // Read before a tick runs, so no spring can have moved the empty strip yet. With C and K
        // both at count 1, it opens at K.
        EXPECT_DOUBLE_EQ(l.position(), c.start);
        l.dispose();
    }
    Yoppa::S = RootStatics{};
    // Letter E has count 1 but is not marked in GOT_GIFT. Both are needed, so the strip stays at 0
    // even when setGiftPos is called directly.
    Yoppa::S.numberOfGift[4] = 1;
    TouchList2& l = makeList<TouchList2>(850, 465);
    l.setGiftPos();
    EXPECT_EQ(l.position(), 0) << "a gift that was not won does not count";
}
