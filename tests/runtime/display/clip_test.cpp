// Timeline structure: labels and children that live on frame spans.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Ticker.h"
#include "support/ContextFixture.h"
#include "support/LogCapture.h"

namespace {

using rt::Clip;
using rt::Container;
using rt::DisplayObject;
using rt::make;
using rt::Ref;
using rt::WeakRef;


// Covers labels, jumps by label, and children that a clip makes when its playhead enters a frame
// span and ends when it leaves. Tests declare spans with place(), move the playhead by jumps or
// ticks, then look children up by name or by order. Comparing pointers shows whether an instance
// was kept or made anew, and weak references show whether it was freed. Clips driven by ticks are
// put on the stage first, and their first tick leaves them on frame 1.
class ClipTest : public testing_support::ContextTest {
};

TEST_F(ClipTest, LabelsFollowTheNearestLabelledFrameAtOrBefore) {
    auto clip = make<Clip>(10);
    clip->addLabel(3, "intro");
    clip->addLabel(6, "loop");
    struct Row {
        int frame;
        const char* current;
        const char* own;
    };
    // Labels sit on 3 and 6. Frame 5 therefore still reads "intro" as its current label but has
    // none of its own, and frames 1 and 2, ahead of the first label, read empty for both.
    for (Row r : {Row{1, "", ""}, Row{2, "", ""}, Row{3, "intro", "intro"}, Row{5, "intro", ""}, Row{6, "loop", "loop"},
                  Row{10, "loop", ""}}) {
        clip->gotoAndStop(r.frame);
        EXPECT_EQ(clip->currentLabel(), r.current) << "frame " << r.frame;
        EXPECT_EQ(clip->frameLabel(), r.own) << "frame " << r.frame;
    }
    EXPECT_EQ(clip->frameOf("loop"), 6);
    // Frames count from 1, so 0 can stand for a label that does not exist.
    EXPECT_EQ(clip->frameOf("nope"), 0);
}

TEST_F(ClipTest, JumpByLabel) {
    auto clip = make<Clip>(10);
    clip->addLabel(6, "loop");
    std::vector<int> ran;
    for (int f = 1; f <= 10; ++f) clip->addFrameScript(f, [&ran, f] { ran.push_back(f); });

    clip->gotoAndStop("loop");
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_FALSE(clip->isPlaying());
    clip->gotoAndPlay("loop");
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(ran, (std::vector<int>{6})) << "the frame on show is not entered again";
}

TEST_F(ClipTest, UnknownLabelIsALoggedNoOp) {
    auto clip = make<Clip>(10);
    clip->name = "walker";
    clip->addLabel(6, "loop");
    clip->gotoAndStop(4);
    // Playing on frame 4 is a state that either call could spoil: a gotoAndStop that stopped the
    // clip before looking up the label would fail the isPlaying() check below.
    clip->play();
    int runs = 0;
    for (int f = 1; f <= 10; ++f) clip->addFrameScript(f, [&runs] { ++runs; });
    testing_support::ProblemCapture log;
    clip->gotoAndStop("missing");
    clip->gotoAndPlay("missing");
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(log.lines.size(), 2u) << "one line per call";
    EXPECT_NE(log.lines[0].find("missing"), std::string::npos);
}

// A clip with one child on frames 3..5 that counts the instances it made.
class SpanClip : public Clip {
public:
    explicit SpanClip(int frames = 10, int from = 3, int to = 5) : Clip(frames) {
        // Runs in the constructor body, when made and posed are already initialised. A span that
        // holds frame 1, as in SpanClip(4, 1, 2), calls the factory right here, so both vectors
        // must be ready.
        place(from, to, [this]() -> Ref<DisplayObject> {
            auto o = make<Container>();
            o->name = "star";
            // Kept weakly, so that the record does not hold the child alive and expired() can tell
            // when the clip let it go.
            made.emplace_back(o);
            return o;
        }, [this](DisplayObject& o, int frame) { posed.push_back({&o, frame}); });
    }
    DisplayObject* star() const { return getChildByName("star"); }
    std::vector<WeakRef<DisplayObject>> made;
    std::vector<std::pair<DisplayObject*, int>> posed;
};

TEST_F(ClipTest, SpanChildIsFreshOnEachEntryAndKeptWithinTheSpan) {
    auto clip = make<SpanClip>();
    EXPECT_EQ(clip->star(), nullptr);

    clip->gotoAndStop(3);
    DisplayObject* first = clip->star();
    ASSERT_NE(first, nullptr) << "found right after the jump";
    clip->gotoAndStop(5);
    clip->gotoAndStop(4);
    EXPECT_EQ(clip->star(), first) << "same instance while the playhead stays in the span";

    clip->gotoAndStop(7);
    EXPECT_EQ(clip->star(), nullptr);
    // Reading through the raw pointer relies on a disposed child being released at the end of a
    // tick; none has run since the jump.
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(first->parent(), nullptr);

    clip->gotoAndStop(4);
    ASSERT_NE(clip->star(), nullptr);
    EXPECT_NE(clip->star(), first) << "re-entry makes a new object";
    EXPECT_EQ(clip->made.size(), 2u);
    // The pose callback got the new instance together with the frame jumped to, 4, not the span's
    // first frame.
    EXPECT_EQ(clip->posed.back(), (std::pair<DisplayObject*, int>{clip->star(), 4}));
}

// Code may take a timeline child off (or move it elsewhere); the timeline does not put
// it back while the playhead stays in the span, and forgets it when the span ends.
TEST_F(ClipTest, SpanChildTakenOffByCodeStaysOffUntilTheSpanIsEnteredAgain) {
    auto clip = make<SpanClip>(10, 3, 6);
    stage().addChild(clip);
    ticker().tick();  // the tick it is born for
    clip->gotoAndPlay(3);
    // The returned reference keeps the child alive once the clip no longer holds it.
    Ref<DisplayObject> taken = clip->removeChild(clip->star());
    ASSERT_TRUE(taken);
    ticker().tick(2);  // frames 4 and 5
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(clip->star(), nullptr) << "not recreated within the span";
    EXPECT_EQ(clip->made.size(), 1u);

    auto elsewhere = make<Container>();
    // Gives the child another parent before the span ends, so leaving the span at frame 7 has to
    // tell it apart from a child that is still the clip's own.
    elsewhere->addChild(taken);
    clip->gotoAndStop(7);
    EXPECT_FALSE(taken->isDisposed()) << "a child moved elsewhere is no longer the timeline's to end";
    EXPECT_EQ(taken->parent(), elsewhere.get());
    clip->gotoAndStop(3);
    ASSERT_NE(clip->star(), nullptr);
    EXPECT_NE(clip->star(), taken.get()) << "re-entry makes a new one";
    EXPECT_EQ(clip->made.size(), 2u);
}

TEST_F(ClipTest, PlayingThroughASpanKeepsOneInstanceAndWrapsToANewOne) {
    auto clip = make<SpanClip>(4, 1, 2);
    stage().addChild(clip);
    ASSERT_NE(clip->star(), nullptr) << "frame-1 children exist right after construction";
    DisplayObject* first = clip->star();
    // The clip has 4 frames and the span covers 1 and 2. The five ticks of this test show frames
    // 1, 2, 3, 4 and 1 again, so the factory runs twice in all.
    ticker().tick(2);  // born, then frame 2
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->star(), first);
    ticker().tick();  // frame 3: gone
    EXPECT_EQ(clip->star(), nullptr);
    EXPECT_TRUE(clip->made[0].expired()) << "released at the end of the tick that left the span";
    ticker().tick(2);  // 4, then wrap to 1
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_NE(clip->star(), nullptr);
    EXPECT_EQ(clip->made.size(), 2u);
}

// Timeline children keep the order of their declarations whichever frame made
// them; children added by code stay above them.
TEST_F(ClipTest, SpanDepthFollowsDeclarationOrder) {
    auto clip = make<Clip>(10);
    auto named = [](const char* n) {
        // Returns a factory for place(). It copies the pointer n, not the text, which works
        // because the names passed in are string literals.
        return [n]() -> Ref<DisplayObject> {
            auto o = make<Container>();
            o->name = n;
            return o;
        };
    };
    clip->place(1, 10, named("A"));
    clip->place(3, 5, named("B"));
    clip->place(1, 10, named("C"));
    clip->place(8, 9, named("D"));
    clip->place(7, 9, named("E"));
    auto code = make<Container>();
    code->name = "code";
    clip->addChild(code);
    auto order = [&] {
        std::string s;
        for (auto& c : clip->children()) s += (s.empty() ? "" : " ") + c->name;
        return s;
    };
    EXPECT_EQ(order(), "A C code");
    clip->gotoAndStop(3);
    EXPECT_EQ(order(), "A B C code");
    clip->gotoAndStop(7);
    EXPECT_EQ(order(), "A C E code");
    // E has been on show since frame 7 and D is only made now, yet D goes below E because it was
    // declared first. Adding new children on top of the existing timeline children would give "A C
    // E D code".
    clip->gotoAndStop(8);
    EXPECT_EQ(order(), "A C D E code");
}

TEST_F(ClipTest, SpanChildAloneStaysBelowCodeChildren) {
    auto clip = make<Clip>(4);
    auto named = [](const char* n) {
        return [n]() -> Ref<DisplayObject> {
            auto o = make<Container>();
            o->name = n;
            return o;
        };
    };
    clip->place(1, 2, named("early"));
    clip->place(3, 4, named("late"));
    auto code = make<Container>();
    code->name = "code";
    clip->addChild(code);
    // Ends "early" and makes "late" in one jump. No other timeline child is left to take a
    // position from, so "late" has to go in at the bottom, below the child added by code.
    clip->gotoAndStop(3);
    ASSERT_EQ(clip->numChildren(), 2);
    EXPECT_EQ(clip->getChildAt(0)->name, "late");
    EXPECT_EQ(clip->getChildAt(1)->name, "code");
}

// The factory, the new child's stage events and the pose may place more spans on the clip,
// which moves its span list: the span still gets its child, and ends it when it is left.
TEST_F(ClipTest, SpanCallbacksThatPlaceMoreSpansKeepTheirSpan) {
    enum class Where { Factory, AddedToStage, Pose };
    // Shared by the callbacks through a pointer, so it has to outlive their last call. It holds
    // the clip by plain pointer and does not keep it alive.
    struct State {
        Where where;
        Clip* clip;
        int placed = 0;
        void placeMore() {
            // Counts each call but lets only the first add spans, so callbacks that run again do
            // not grow the list further.
            if (placed++ > 0) return;
            // Forty spans are meant to outgrow the list's storage and make it move while a
            // callback of one of its spans is running. They cover frames 9 and 10, which this test
            // never visits, so their factories are not called.
            for (int k = 0; k < 40; ++k) clip->place(9, 10, [] { return Ref<DisplayObject>(make<Container>()); });
        }
    };
    for (Where where : {Where::Factory, Where::AddedToStage, Where::Pose}) {
        for (bool placedOnShow : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "where " << int(where) << (placedOnShow ? ", placed on show" : ", entered"));
            auto clip = make<Clip>(10);
            stage().addChild(clip);
            State state{where, clip.get()};
            // Small callables, held inside the span itself: each reads its capture after the call.
            auto factory = [st = &state]() -> Ref<DisplayObject> {
                auto o = make<Container>();
                if (st->where == Where::Factory) st->placeMore();
                if (st->where == Where::AddedToStage)
                    o->addEventListener(rt::events::ADDED_TO_STAGE, [st](rt::Event&) { st->placeMore(); });
                // In the Pose case the child starts under another name and is renamed by the pose
                // callback after it has placed its spans. Finding "star" later proves that the
                // callback ran to its end.
                o->name = st->where == Where::Pose ? "posed" : "star";
                return o;
            };
            auto pose = [st = &state](DisplayObject& o, int) {
                if (st->where == Where::Pose) st->placeMore();
                o.name = "star";
            };
            // With the playhead already on 5, place() itself has to make the child, and the later
            // jump to 5 finds the frame on show. Otherwise that jump enters the span and makes it.
            if (placedOnShow) clip->gotoAndStop(5);
            clip->place(3, 8, factory, pose);
            clip->gotoAndStop(5);
            DisplayObject* star = clip->getChildByName("star");
            ASSERT_NE(star, nullptr);
            // Makes sure the chosen callback did run; without it the test could pass with no span
            // added.
            EXPECT_GE(state.placed, 1);
            WeakRef<DisplayObject> weak(star);
            clip->gotoAndStop(2);
            EXPECT_EQ(clip->getChildByName("star"), nullptr) << "the span's child ends when the span is left";
            // Accepts both outcomes, since a disposed child may still be waiting for its release.
            EXPECT_TRUE(weak.expired() || weak->isDisposed());
            // The stage holds the clip beyond this turn of the loop, while its callbacks point to
            // the local state; disposing of it here ends it while state still exists.
            clip->dispose();
        }
    }
}

TEST_F(ClipTest, NestedSpanClipStartsAtItsFrameOnePlaying) {
    auto parent = make<Clip>(6);
    parent->place(2, 6, [] () -> Ref<DisplayObject> {
        auto k = make<Clip>(5);
        k->name = "kid";
        return k;
    });
    stage().addChild(parent);
    ticker().tick();
    parent->gotoAndPlay(2);  // between ticks: the kid is born for the next tick
    auto* kid = parent->childAs<Clip>("kid");
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(kid->currentFrame(), 1);
    EXPECT_TRUE(kid->isPlaying());
    // The kid spends the first tick on frame 1 and moves to 2 on the second. The parent plays on
    // meanwhile but stays within the span 2..6, so the kid is kept.
    ticker().tick(2);
    EXPECT_EQ(parent->childAs<Clip>("kid"), kid);
    EXPECT_EQ(kid->currentFrame(), 2) << "its first advance is on the tick after the one it was born for";
}

}  // namespace
