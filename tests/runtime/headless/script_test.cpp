// Scripted input: the parser's lines and a run that drags by instance path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/backend/headless/HeadlessRunner.h"
#include "runtime/backend/headless/Script.h"
#include "runtime/core/Context.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/PointerInput.h"
#include "runtime/time/Ticker.h"
#include "support/ContextFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using rt::ScriptAction;
using K = rt::ScriptAction::Kind;

// Each verb appears once with two numbers and once with a name path, and the kind tells the two
// forms apart. The field a form doesn't use is compared too: a path line must leave the point at
// its default, and a point line must leave the text empty.
TEST(Script, EachPointerVerbTakesAPointOrAPath) {
    struct Case {
        const char* line;
        K kind;
        rt::Point point;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"at 1 tap 10 20", K::TapPoint, {10, 20}, ""},
        {"at 1 tap bar.start", K::TapPath, {}, "bar.start"},
        {"at 1 press 1.5 2", K::Press, {1.5, 2}, ""},
        {"at 1 press tile", K::PressPath, {}, "tile"},
        {"at 1 move 3 4", K::Move, {3, 4}, ""},
        {"at 1 move board.slot_3", K::MovePath, {}, "board.slot_3"},
        {"at 1 release 5 6", K::Release, {5, 6}, ""},
        {"at 1 release board.slot_3", K::ReleasePath, {}, "board.slot_3"},
    };
    for (const auto& c : cases) {
        auto parsed = rt::parseScript(c.line);
        ASSERT_TRUE(parsed.ok()) << c.line << ": " << parsed.error;
        // Asserted rather than expected, because the next line indexes the first action and an
        // empty list would make that invalid.
        ASSERT_EQ(parsed.actions.size(), 1u) << c.line;
        const ScriptAction& a = parsed.actions[0];
        EXPECT_EQ(a.kind, c.kind) << c.line;
        EXPECT_EQ(a.text, c.text) << c.line;
        EXPECT_EQ(a.point, c.point) << c.line;
    }
}

TEST(Script, ABadPointerLineNamesItsLine) {
    // The lines cover a missing target, one number without its partner, a third number, a word
    // where y belongs, empty path segments (leading, trailing or doubled dot) and a segment that
    // starts with a digit.
    for (const char* bad : {"at 2 press", "at 2 move 1 2 3", "at 2 release .slot", "at 2 press a..b x",
                            "at 2 move slot.", "at 2 release 1 y", "at 2 tap 100", "at 2 tap 1.5", "at 2 press a..b",
                            "at 2 move board.3"}) {
        auto parsed = rt::parseScript(std::string("# drag\n") + bad + "\n");
        EXPECT_FALSE(parsed.ok()) << bad;
        EXPECT_EQ(parsed.error.rfind("line 2: ", 0), 0u) << bad << " -> " << parsed.error;
        EXPECT_TRUE(parsed.actions.empty()) << bad;
    }
}

// A drag is a press, a move to every point from the first on, a release where the pointer
// is; one input a tick, in the order of the line.
TEST(Script, ADragLineBecomesOneInputATick) {
    // The drag has three stops, so it presses at 5, moves at 6, 7 and 8 and releases at 9. The
    // first move goes to the pressed tile itself. The tap from the second line is merged in at
    // tick 6, after the move of that tick, because its line comes later.
    auto parsed = rt::parseScript("at 5 drag tile 10 20 board.slot\nat 6 tap 1 1\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    std::vector<std::pair<std::uint64_t, K>> got;
    for (const auto& a : parsed.actions) got.emplace_back(a.tick, a.kind);
    const std::vector<std::pair<std::uint64_t, K>> expected = {
        {5, K::PressPath}, {6, K::MovePath}, {6, K::TapPoint}, {7, K::Move}, {8, K::MovePath}, {9, K::ReleaseHere}};
    EXPECT_EQ(got, expected);
    // Index 3 is the move to the numeric point, since the merged tap takes index 2.
    EXPECT_EQ(parsed.actions[3].point, (rt::Point{10, 20}));
    EXPECT_EQ(parsed.actions[4].text, "board.slot");
    // The last line's tick is the largest 64-bit unsigned value, so no later tick is left for the
    // inputs that follow the press.
    for (const char* bad : {"at 2 drag", "at 2 drag 10", "at 2 drag tile 10", "at 2 drag tile 10 y", "at 2 drag a..b",
                            "at 18446744073709551615 drag tile"}) {
        auto p = rt::parseScript(std::string("# drag\n") + bad + "\n");
        EXPECT_EQ(p.error.rfind("line 2: ", 0), 0u) << bad << " -> " << p.error;
        EXPECT_TRUE(p.actions.empty()) << bad;
    }
}

// A tile that follows the pointer from its press, and a slot to drop it on.
class ScriptDrag : public testing_support::ContextTest {
protected:
    // The tile joins the stage after the board, so it lies above the slot and takes the pointer's
    // events wherever the two overlap. The tests on ups_ depend on this order.
    ScriptDrag() {
        tile_ = square("tile", 100, 100);
        auto board = rt::make<rt::Container>();
        board->name = "board";
        slot_ = square("slot", 500, 300);
        board->addChild(slot_);
        ctx_.stage().addChild(board);
        ctx_.stage().addChild(tile_);
        // The drag starts in the tile's own DOWN listener, so a scripted press has to reach the
        // tile before a move can shift it.
        tile_->addEventListener(rt::PointerEvent::DOWN, [this](rt::Event&) {
            ctx_.pointer().startDrag(tile_.get(), true);
        });
        // Both objects record their name on UP, so ups_ shows which of them a release reached, and
        // in what order.
        for (auto* o : {static_cast<rt::DisplayObject*>(tile_.get()), static_cast<rt::DisplayObject*>(slot_.get())})
            o->addEventListener(rt::PointerEvent::UP, [this, o](rt::Event&) { ups_.push_back(o->name); });
    }
    // A 60 x 60 square centred on its registration point at (x, y).
    static rt::Ref<rt::Container> square(const char* name, double x, double y) {
        auto c = rt::make<rt::Container>();
        c->name = name;
        auto s = rt::make<rt::Shape>();
        s->graphics.beginFill(0x4488CC);
        // Drawing from -30 to 30 puts the centre on the container's origin: the slot at (500, 300)
        // covers 470 to 530 across and 270 to 330 down.
        s->graphics.drawRect(-30, -30, 60, 60);
        s->graphics.endFill();
        c->addChild(s);
        c->x = x;
        c->y = y;
        return c;
    }
    int run(const std::string& script) {
        // EXPECT is used because ASSERT macros return without a value and can't stand in a
        // function returning int. Eight ticks cover the longest script here: a drag from tick 2
        // with three stops releases at tick 6.
        auto parsed = rt::parseScript(script);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        return runner_.run(parsed, 8);
    }

    // Bound to the base class's context, which is constructed before this member and destroyed
    // after it.
    rt::HeadlessRunner runner_{ctx_};
    rt::Ref<rt::Container> tile_, slot_;
    std::vector<std::string> ups_;
};

TEST_F(ScriptDrag, PressMoveAndReleaseByPathDragOntoTheTarget) {
    EXPECT_EQ(run("at 2 press tile\n"
                  "at 3 move board.slot\n"
                  "at 4 release board.slot\n"),
              0);
    // The tile sits at the point a tap on the slot takes: the slot's centre.
    EXPECT_EQ(tile_->x, 500);
    EXPECT_EQ(tile_->y, 300);
    EXPECT_FALSE(ctx_.pointer().isDown());
    // The release reached the tile under the pointer, which covers the slot now.
    EXPECT_EQ(ups_, std::vector<std::string>{"tile"});
}

TEST_F(ScriptDrag, APathNotOnShowIsALoggedNoOp) {
    // The slot stays in the tree but is hidden, while "nowhere" names no object of this fixture.
    // Both cases must give the same message, and the run must still return 0.
    slot_->visible = false;
    testing_support::LogCapture log;
    EXPECT_EQ(run("at 2 press tile\n"
                  "at 3 move board.slot\n"
                  "at 4 release nowhere\n"),
              0);
    EXPECT_EQ(tile_->x, 100);
    EXPECT_TRUE(ctx_.pointer().isDown());  // nothing released it
    const std::vector<std::string> expected = {"move board.slot: not on show", "release nowhere: not on show"};
    // Other messages may be logged during the run, so only the matching lines are kept. Comparing
    // whole vectors then checks their number and order as well.
    std::vector<std::string> notOnShow;
    for (const auto& l : log.lines)
        if (l.find("not on show") != std::string::npos) notOnShow.push_back(l);
    EXPECT_EQ(notOnShow, expected);
}

// A drag through a point not on show goes on from where the pointer is, and lets go there.
TEST_F(ScriptDrag, ADragSkipsWhatIsNotOnShowAndReleasesWhereThePointerIs) {
    slot_->visible = false;
    // The press falls on tick 2 and the moves on 3, 4 and 5. The one at 5 is skipped because the
    // slot is hidden, so the release at 6 happens at (300, 200), over the tile.
    EXPECT_EQ(run("at 2 drag tile 300 200 board.slot\n"), 0);
    EXPECT_EQ(tile_->x, 300);
    EXPECT_EQ(tile_->y, 200);
    EXPECT_FALSE(ctx_.pointer().isDown());
    EXPECT_EQ(ups_, std::vector<std::string>{"tile"});
}

}  // namespace

// The flag is sampled after each tick. With shots at ticks 2 and 3 it holds from tick 1, because a
// picture is still to come, through tick 3, and drops at tick 4. A script without shots has it
// false from the first tick.
TEST(ScriptShots, SnapshotsCountAsSeenOnlyUntilTheLastShot) {
    testing_support::TempDir dir;
    struct Case {
        std::string script;
        std::vector<bool> seen;  // after each of four ticks
    };
    const Case cases[] = {
        {"at 2 tap 1 1\n", {false, false, false, false}},
        {"at 2 shot " + dir.path() + "/a.png\nat 3 shot " + dir.path() + "/b.png\n", {true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        rt::Context ctx{rt::Settings{.dataDir = dir.path(), .seed = 1, .headless = true}};
        rt::HeadlessRunner runner{ctx};
        std::vector<bool> seen;
        // Registered before the run so that the first tick is sampled too.
        ctx.ticker().addAfterTick([&] { seen.push_back(ctx.picturesSeen()); });
        EXPECT_EQ(runner.run(rt::parseScript(c.script), 4), 0);
        EXPECT_EQ(seen, c.seen);
        EXPECT_TRUE(ctx.picturesSeen()) << "outside a run pictures count as seen";
    }
}
