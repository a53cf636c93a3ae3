// Jumps from code: inside a constructor, and to the frame already on show. Meant to run
// under ASan: a constructor that frees its own object shows up here as a use-after-free.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Text.h"
#include "runtime/time/Ticker.h"
#include "support/ContextFixture.h"

namespace {

using rt::Clip;
using rt::DisplayObject;
using rt::make;
using rt::Ref;

using Trace = std::vector<std::string>;

// Checks that a jump runs the target frame's script once, whether it comes from a constructor, a
// frame script, an ENTER_FRAME handler or a plain call. Scripts append to a Trace, which joined()
// flattens into one string to compare. They hold the trace by reference, so it has to outlive the
// clip's last script run. Ticks after the jumps bring out scripts that would run late, and
// live-object counts bring out clips that leak.
std::string joined(const Trace& t) {
    std::string s;
    for (const auto& e : t) s += (s.empty() ? "" : " ") + e;
    return s;
}

// Frame scripts that log "frameN"; `onward` maps a frame to the frame its script jumps to.
void logFrames(Clip& c, Trace& trace, std::map<int, int> onward = {}) {
    for (int f = 1; f <= c.totalFrames(); ++f) {
        // Frames count from 1, so 0 is free to mean that the script does not jump.
        const int to = onward.count(f) ? onward[f] : 0;
        // The frame and its target are copied because they change with each turn of the loop. The
        // clip is captured by plain reference: a Ref kept in the clip's own script would hold the
        // clip alive for good.
        c.addFrameScript(f, [&c, &trace, f, to] {
            trace.push_back("frame" + std::to_string(f));
            if (to) c.gotoAndStop(to);
        });
    }
}

class ClipJumpTest : public testing_support::ContextTest {
};

// Adds its scripts before jumping, so the jumps find them. All jumps run before make() has handed
// out a reference, so a reference taken and dropped on the way must not bring the count to zero.
class JumpsWhileBuilt : public Clip {
public:
    JumpsWhileBuilt(Trace& trace, const std::vector<int>& jumps, std::map<int, int> onward) : Clip(4) {
        logFrames(*this, trace, std::move(onward));
        for (int f : jumps) gotoAndStop(f);
    }
};

TEST_F(ClipJumpTest, ConstructorJumpsRunEachTargetOnceAndKeepTheClip) {
    struct Case {
        std::vector<int> jumps;
        std::map<int, int> onward;
        const char* trace;
        int frame;
    };
    // In the first row the jump to 1 runs frame 1's script although the clip starts there, since
    // that script has not run yet; the last jump enters frame 1 anew. In the second, frame 2's
    // script goes on to 3 by itself. In the third, the second jump to 3 finds the frame already on
    // show and runs nothing.
    const Case cases[] = {
        {{1, 2, 1}, {}, "frame1 frame2 frame1", 1},
        {{2}, {{2, 3}}, "frame2 frame3", 3},
        {{3, 3}, {}, "frame3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        const auto before = rt::RefCounted::liveObjects();
        {
            Trace trace;
            auto clip = make<JumpsWhileBuilt>(trace, c.jumps, c.onward);
            EXPECT_EQ(clip->refCount(), 1u);
            EXPECT_EQ(joined(trace), c.trace);
            EXPECT_EQ(clip->currentFrame(), c.frame);
            ticker().tick(2);
            EXPECT_EQ(joined(trace), c.trace) << "the frame-1 script made at construction does not run later";
            EXPECT_FALSE(clip->isPlaying());
        }
        // Lets go of disposed objects the ticker still holds, so that they do not count as leaks
        // below.
        ticker().releaseDisposed();
        EXPECT_EQ(rt::RefCounted::liveObjects(), before);
    }
}

// Takes and drops references to itself while it is built, as a dispatch does.
template <class Base>
class TouchesItself : public Base {
public:
    // The local reference raises and drops the count while the object is still being built;
    // freeing at that point would destroy a half-made object. The this-> is needed because the
    // base class is a template parameter, so its members are not found by plain name.
    TouchesItself() {
        Ref<DisplayObject> self(this);
        rt::Event poke("poke", true);
        this->dispatchEvent(poke);
    }
};

TEST_F(ClipJumpTest, NoKindOfDisplayObjectIsFreedByItsOwnConstructor) {
    const auto before = rt::RefCounted::liveObjects();
    {
        std::vector<Ref<DisplayObject>> made{make<TouchesItself<DisplayObject>>(), make<TouchesItself<rt::Shape>>(),
                                             make<TouchesItself<rt::Text>>(),     make<TouchesItself<rt::Bitmap>>(),
                                             make<TouchesItself<rt::Container>>(), make<TouchesItself<Clip>>()};
        for (auto& o : made) {
            // Only the vector's own reference is left; the copies in the initializer list ended
            // with the declaration.
            EXPECT_EQ(o->refCount(), 1u);
            stage().addChild(o);
        }
        stage().removeChildren();
    }
    EXPECT_EQ(rt::RefCounted::liveObjects(), before);
}

// JumpingKid is built without arguments by place<JumpingKid>(), so its script reaches the trace
// through this pointer. It must be set before the first kid is made.
Trace* g_kidTrace = nullptr;

class JumpingKid : public Clip {
public:
    JumpingKid() : Clip(3) {
        addFrameScript(2, [] { g_kidTrace->push_back("kid frame2"); });
        gotoAndStop(2);
    }
};

TEST_F(ClipJumpTest, PlacedChildMayJumpInItsConstructor) {
    Trace trace;
    g_kidTrace = &trace;
    const auto before = rt::RefCounted::liveObjects();
    {
        auto host = make<Clip>(3);
        host->place<JumpingKid>(1, 2, "kid");
        auto* kid = host->childAs<Clip>("kid");
        ASSERT_NE(kid, nullptr);
        EXPECT_EQ(kid->currentFrame(), 2);
        EXPECT_EQ(kid->refCount(), 1u) << "held by its parent only";
        // Frame 3 lies outside the span 1..2, so the kid ends here; going back to 1 builds a
        // second one, whose constructor jump logs the second "kid frame2".
        host->gotoAndStop(3);
        host->gotoAndStop(1);
        ASSERT_NE(host->childAs<Clip>("kid"), nullptr) << "made again on entering the span";
        EXPECT_EQ(joined(trace), "kid frame2 kid frame2");
        stage().addChild(host);
        ticker().tick(2);
        EXPECT_EQ(joined(trace), "kid frame2 kid frame2");
        stage().removeChildren();
    }
    ticker().releaseDisposed();
    EXPECT_EQ(rt::RefCounted::liveObjects(), before);
    g_kidTrace = nullptr;
}

// A clip with a child on every frame, to see whether a jump rebuilds it.
Ref<Clip> tracedClip(Trace& trace, int frames, std::map<int, int> onward = {}) {
    auto clip = make<Clip>(frames);
    clip->place(1, frames, [] {
        auto o = make<rt::Container>();
        o->name = "kept";
        return Ref<DisplayObject>(o);
    });
    logFrames(*clip, trace, std::move(onward));
    return clip;
}

TEST_F(ClipJumpTest, ScriptJumpingToItsOwnFrameRunsOnce) {
    Trace trace;
    // Frame 1's script jumps to frame 1. Entering the frame again would run the script again
    // without end, so the jump may only stop the clip.
    auto clip = tracedClip(trace, 3, {{1, 1}});
    stage().addChild(clip);
    ticker().tick(3);
    EXPECT_EQ(joined(trace), "frame1");
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(ClipJumpTest, ChainOfJumpsEndingOnItsOwnFrameRunsEachFrameOnce) {
    Trace trace;
    // The scripts lead 1 to 2, 2 to 4, 4 back to 3, and 3 to itself, where the chain ends.
    auto clip = tracedClip(trace, 4, {{1, 2}, {2, 4}, {4, 3}, {3, 3}});
    stage().addChild(clip);
    ticker().tick(3);
    EXPECT_EQ(joined(trace), "frame1 frame2 frame4 frame3");
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(ClipJumpTest, HandlerHoldingAFrameEveryTickRunsItsScriptOnce) {
    Trace trace;
    auto clip = tracedClip(trace, 4);
    stage().addChild(clip);
    ticker().tick();  // born: frame 1's script
    DisplayObject* kept = nullptr;
    clip->addEventListener(rt::events::ENTER_FRAME, [&](rt::Event&) {
        // The first call stops the clip on frame 2. On the four ticks after it the clip is already
        // there, so the jump neither runs the script nor rebuilds the child.
        clip->gotoAndStop(2);
        if (!kept) kept = clip->getChildByName("kept");
        EXPECT_EQ(clip->getChildByName("kept"), kept) << "the frame's child stays";
    });
    ticker().tick(5);
    EXPECT_EQ(joined(trace), "frame1 frame2") << "the advance's frame 2 ran once, in the handler";
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(ClipJumpTest, JumpToTheFrameOnShowOnlySetsPlayingOrStopped) {
    Trace trace;
    auto clip = tracedClip(trace, 5);
    clip->addLabel(3, "middle");
    clip->gotoAndStop(3);
    // The jump to 3 was a real one and logged frame3; from here on only the calls below count.
    trace.clear();

    clip->gotoAndPlay("middle");
    EXPECT_TRUE(clip->isPlaying());
    clip->gotoAndStop("middle");
    EXPECT_FALSE(clip->isPlaying());
    clip->gotoAndPlay(3);
    EXPECT_TRUE(clip->isPlaying());
    clip->gotoAndStop(99);  // clamped to the last frame: a real jump
    EXPECT_EQ(joined(trace), "frame5");
    trace.clear();

    // Sets the clip playing first, so that the stop made by nextFrame() on the last frame can be
    // seen. The same is done before prevFrame() on frame 1.
    clip->play();
    clip->nextFrame();  // on the last frame: stays, stopped
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_FALSE(clip->isPlaying());
    clip->gotoAndStop(1);
    clip->play();
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(joined(trace), "frame1") << "only the jump to frame 1 ran a script";
}

}  // namespace
