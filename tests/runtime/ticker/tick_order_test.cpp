// The order of one tick and the timeline rules that hang on it: when frames are
// entered, when their scripts run and which clips advance at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/PointerInput.h"
#include "runtime/time/Ticker.h"
#include "support/ContextFixture.h"

namespace {

using rt::Clip;
using rt::Container;
using rt::make;
using rt::Ref;


class TickerTest : public testing_support::ContextTest {
protected:
    std::vector<std::string> log_;
};

// A clip that logs each frame it enters (poseFrame runs on every entry, before the script).
class LoggingClip : public Clip {
public:
    // Clip's constructor runs before log_ is set. A virtual call made from it would not reach the
    // override below, so the pointer is not read too early.
    LoggingClip(std::string n, int frames, std::vector<std::string>* log) : Clip(frames), log_(log) {
        name = std::move(n);
    }
    // Logs "script <name> <frame>" when the frame's script runs.
    void logScriptOn(int frame) {
        addFrameScript(frame, [this, frame] { log_->push_back("script " + name + " " + std::to_string(frame)); });
    }

protected:
    void poseFrame(int frame) override { log_->push_back("enter " + name + " " + std::to_string(frame)); }

private:
    // Borrowed from the test, so the vector must stay valid for as long as the clip can enter
    // frames or run scripts.
    std::vector<std::string>* log_;
};

TEST_F(TickerTest, PhasesRunInContractOrder) {
    auto clip = make<LoggingClip>("clip", 3, &log_);
    clip->logScriptOn(2);
    stage().addChild(clip);
    ticker().tick();  // the clip's first tick: it is born on frame 1
    // Drops whatever the birth tick wrote, so the list compared at the end belongs to one tick.
    log_.clear();

    stage().name = "stage";
    stage().addEventListener(rt::PointerEvent::DOWN, [&](rt::Event&) { log_.push_back("input"); });
    ctx_.pointer().queuePress({400, 240});

    // Not on the stage, so this local reference is the one that counts. Once the timer disposes
    // the victim and resets it, just the ticker can be keeping the memory.
    auto victim = make<Container>();
    rt::WeakRef<Container> weakVictim(victim);
    // Due at the current time, which puts it in the timer phase of the next tick.
    ticker().addDue(ticker().timeMs(), [&] {
        log_.push_back("timer");
        victim->dispose();
        victim.reset();
    });
    auto host = make<Container>();
    // The clip has moved to frame 2 by now but its script has not run: listeners see the new frame
    // before the script can change it.
    host->addEventListener(rt::events::ENTER_FRAME, [&](rt::Event&) {
        log_.push_back("enterFrame sees " + std::to_string(clip->currentFrame()));
        // Disposed in phase 0, but memory is kept until the end of the tick.
        EXPECT_FALSE(weakVictim.expired());
    });
    // Runs after the release of disposed objects, which is why the weak reference has to be
    // expired here and not in the listener above.
    ticker().addAfterTick([&] {
        log_.push_back("after");
        EXPECT_TRUE(weakVictim.expired());
    });

    ticker().tick();
    EXPECT_EQ(log_, (std::vector<std::string>{"input", "timer", "enter clip 2", "enterFrame sees 2",
                                              "script clip 2", "after"}));
}

TEST_F(TickerTest, HostSeesLastFrameBeforeItsScriptJumpsAway) {
    auto clip = make<Clip>(29);
    // A plain pointer, because a strong one would make the clip hold itself through its own
    // script.
    clip->addFrameScript(29, [c = clip.get()] { c->gotoAndStop(1); });
    stage().addChild(clip);
    std::vector<int> seen;
    auto host = make<Container>();
    host->addEventListener(rt::events::ENTER_FRAME, [&](rt::Event&) { seen.push_back(clip->currentFrame()); });

    // Tick 1 is the birth on frame 1 and each later tick adds one, so tick 29 enters frame 29. The
    // listener sees 29 there, then the script jumps to 1 and stops, and tick 30 finds the clip
    // parked.
    ticker().tick(30);
    ASSERT_EQ(seen.size(), 30u);
    EXPECT_EQ(seen[0], 1);   // born this tick, no advance yet
    EXPECT_EQ(seen[28], 29); // the tick that enters 29
    EXPECT_EQ(seen[29], 1);  // parked by the frame-29 script
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
}

// Jumps from code set the frame and run its script before returning.
TEST_F(TickerTest, JumpFromCodeRunsTargetScriptInsideTheCall) {
    struct Case {
        const char* name;
        int startFrame;
        std::function<void(Clip&)> jump;
        int expectedFrame;
        bool expectedPlaying;
    };
    // The start frames are chosen so that each jump lands on 5: nextFrame comes from 4 and
    // prevFrame from 6. Both leave the clip stopped, and gotoAndPlay is the one that sets it
    // playing.
    const std::vector<Case> cases = {
        {"gotoAndStop", 1, [](Clip& c) { c.gotoAndStop(5); }, 5, false},
        {"gotoAndPlay", 1, [](Clip& c) { c.gotoAndPlay(5); }, 5, true},
        {"gotoAndStop label", 1, [](Clip& c) { c.gotoAndStop("five"); }, 5, false},
        {"nextFrame", 4, [](Clip& c) { c.nextFrame(); }, 5, false},
        {"prevFrame", 6, [](Clip& c) { c.prevFrame(); }, 5, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto clip = make<Clip>(10);
        clip->addLabel(5, "five");
        // Done before the scripts are attached, so the record holds just what the tested jump
        // runs.
        clip->gotoAndStop(tc.startFrame);
        std::vector<int> ran;
        for (int f = 1; f <= 10; ++f) clip->addFrameScript(f, [&ran, f] { ran.push_back(f); });
        tc.jump(*clip);
        // The clip is off stage and no tick has run, so the script can only have run inside the
        // call. Frames passed over do not run theirs.
        EXPECT_EQ(ran, std::vector<int>{5});
        EXPECT_EQ(clip->currentFrame(), tc.expectedFrame);
        EXPECT_EQ(clip->isPlaying(), tc.expectedPlaying);
    }
}

TEST_F(TickerTest, PlayDoesNotRerunTheCurrentFrameScript) {
    auto clip = make<Clip>(5);
    stage().addChild(clip);
    std::vector<int> ran;
    for (int f = 1; f <= 5; ++f) clip->addFrameScript(f, [&ran, f] { ran.push_back(f); });
    clip->gotoAndStop(3);
    // Restarts the clip without entering a frame, so the script of frame 3, already run by the
    // jump, is not repeated.
    clip->play();
    EXPECT_EQ(ran, std::vector<int>{3});
    // The first of the two ticks is still the birth tick: the clip stays on 3, and the script of
    // frame 1 is dropped because the clip has left that frame. The second tick enters 4.
    ticker().tick(2);  // frame 1's queued birth script is stale after the jump
    EXPECT_EQ(ran, (std::vector<int>{3, 4}));
}

TEST_F(TickerTest, PlayingClipWrapsToFrameOneAndRunsItsScript) {
    auto clip = make<Clip>(3);
    stage().addChild(clip);
    int frameOneRuns = 0;
    clip->addFrameScript(1, [&] {
        if (++frameOneRuns == 2) clip->stop();  // parks on its second visit
    });
    ticker().tick();  // born: frame 1's script runs once
    EXPECT_EQ(frameOneRuns, 1);
    // Frames 2 and 3; the next tick wraps round to 1.
    ticker().tick(2);
    EXPECT_EQ(clip->currentFrame(), 3);
    ticker().tick();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(frameOneRuns, 2);
    // The stop came from inside the script of the frame just entered and holds from there on: no
    // further advance, no further run.
    ticker().tick(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(frameOneRuns, 2);
}

TEST_F(TickerTest, OneFrameClipDoesNotRerunItsScript) {
    auto clip = make<Clip>(1);
    stage().addChild(clip);
    int runs = 0;
    clip->addFrameScript(1, [&] { ++runs; });
    // With one frame there is nowhere to advance to. Staying on frame 1 does not count as entering
    // it again, so the script runs for the birth alone.
    ticker().tick(5);
    EXPECT_EQ(runs, 1);
}

TEST_F(TickerTest, ClipMadeBetweenTicksStartsOnTheNextTick) {
    auto clip = make<Clip>(5);
    stage().addChild(clip);
    int runs = 0;
    clip->addFrameScript(1, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    ticker().tick();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(clip->currentFrame(), 1);
    ticker().tick();
    EXPECT_EQ(clip->currentFrame(), 2);
}

// A clip made inside any phase of a tick runs its frame-1 script in that tick's
// script phase and first advances on the next tick.
TEST_F(TickerTest, ClipMadeDuringATickRunsFrameOneScriptThenAdvancesNextTick) {
    struct Case {
        const char* phase;
        // Takes the function that makes the clip and arranges for it to run in the phase under
        // test during the next tick.
        std::function<void(std::function<void()>)> schedule;
    };
    ticker().tick();
    auto host = make<Container>();
    stage().addChild(host);
    std::vector<Case> cases = {
        {"input", [&](std::function<void()> fn) {
             // The key lets the loop below remove this listener by name once the round is over.
             stage().addEventListener(rt::PointerEvent::DOWN, [fn](rt::Event&) { fn(); }, {.key = "make"});
             ctx_.pointer().queuePress({10, 10});
             ctx_.pointer().queueRelease({10, 10});
         }},
        {"timer", [&](std::function<void()> fn) { ticker().addDue(ticker().timeMs(), fn); }},
        {"enterFrame", [&](std::function<void()> fn) {
             host->addEventListener(rt::events::ENTER_FRAME, [fn, h = host.get()](rt::Event&) {
                 fn();
                 // Removes itself after one run; otherwise the second tick of the round would make
                 // another clip and replace the one being watched.
                 h->removeEventListener(rt::events::ENTER_FRAME, std::string("make"));
             }, {.key = "make"});
         }},
        {"frame script", [&](std::function<void()> fn) {
             auto maker = make<Clip>(2);
             // Here the new clip appears while scripts are already running, and its own frame-1
             // script must still be taken up in the same tick. The maker has two frames, so the
             // two ticks of a round do not bring it back to frame 1.
             maker->addFrameScript(1, fn);
             host->addChild(maker);
         }},
    };
    for (auto& tc : cases) {
        SCOPED_TRACE(tc.phase);
        Ref<Clip> made;
        int runs = 0;
        tc.schedule([&] {
            made = make<Clip>(5);
            made->addFrameScript(1, [&] { ++runs; });
            host->addChild(made);
        });
        ticker().tick();
        ASSERT_TRUE(made);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(made->currentFrame(), 1);
        ticker().tick();
        EXPECT_EQ(made->currentFrame(), 2);
        EXPECT_EQ(runs, 1);
        // Needed after the input round; in the other rounds no listener has this key on the stage
        // and the call changes nothing.
        stage().removeEventListener(rt::PointerEvent::DOWN, std::string("make"));
        // Empties the host, so clips from one round do not advance or run scripts in the next.
        host->removeChildren();
    }
}

TEST_F(TickerTest, OnlyClipsInLiveTreesAdvance) {
    auto holder = make<Container>();
    auto clip = make<Clip>(20);
    holder->addChild(clip);
    int frameEvents = 0;  // per-frame listeners run wherever their object is
    clip->addEventListener(rt::events::ENTER_FRAME, [&](rt::Event&) { ++frameEvents; });
    ticker().tick(3);
    EXPECT_EQ(clip->currentFrame(), 1) << "off stage";

    // Makes holder the root of a live tree without putting it on the stage. The clip moves at
    // once: its birth tick was used up while it was off stage.
    ticker().keepLive(holder.get());
    ticker().tick();
    EXPECT_EQ(clip->currentFrame(), 2) << "under a kept-live root";

    // holder is now reached by two ways, from the stage and as a kept root, and the clip must
    // still be advanced once.
    stage().addChild(holder);
    ticker().tick();
    EXPECT_EQ(clip->currentFrame(), 3) << "on stage and kept live: one step per tick";

    // Leaving the stage does not cancel keepLive(); the two are separate reasons to advance.
    stage().removeChild(holder.get());
    ticker().tick();
    EXPECT_EQ(clip->currentFrame(), 4) << "still kept live";

    ticker().dropLive(holder.get());
    ticker().tick(2);
    EXPECT_EQ(clip->currentFrame(), 4) << "taken out of every live tree";

    stage().addChild(holder);
    ticker().tick();
    EXPECT_EQ(clip->currentFrame(), 5) << "back on stage";
    // The ticks add up as 3 + 1 + 1 + 1 + 2 + 1 = 9, while the clip itself advanced in just four
    // of them.
    EXPECT_EQ(frameEvents, 9) << "one frame event per tick, on or off any live tree";
}

TEST_F(TickerTest, ClipsAdvanceAndRunScriptsInTreeOrder) {
    auto a = make<LoggingClip>("A", 2, &log_);
    auto b = make<LoggingClip>("B", 2, &log_);
    auto c = make<LoggingClip>("C", 2, &log_);
    auto d = make<LoggingClip>("D", 2, &log_);
    for (auto* k : {a.get(), b.get(), c.get(), d.get()}) k->logScriptOn(2);
    // Makes the tree A with children B and C, followed by D. The expected order is parent, then
    // children, then the next sibling, and every clip enters its frame before the first script
    // runs.
    a->addChild(b);
    a->addChild(c);
    stage().addChild(a);
    stage().addChild(d);
    ticker().tick();
    log_.clear();
    ticker().tick();
    EXPECT_EQ(log_, (std::vector<std::string>{"enter A 2", "enter B 2", "enter C 2", "enter D 2", "script A 2",
                                              "script B 2", "script C 2", "script D 2"}));
}

// The walk over the trees is kept between ticks; every change to a tree must show in the next one.
TEST_F(TickerTest, TreeChangesBetweenTicksChangeWhichClipsAdvanceAndTheirOrder) {
    auto a = make<LoggingClip>("A", 9, &log_);
    auto b = make<LoggingClip>("B", 9, &log_);
    // Has one frame and so cannot enter another; it stays out of the results until it is
    // lengthened.
    auto c = make<LoggingClip>("C", 1, &log_);
    stage().addChild(a);
    stage().addChild(b);
    stage().addChild(c);
    ticker().tick();
    // Applies one change, runs one tick and returns the initials of the clips that entered a
    // frame, in order. The prefix "enter " is six characters long, so substr(6, 1) of "enter A 2"
    // is A.
    auto step = [&](const std::function<void()>& change) {
        change();
        log_.clear();
        ticker().tick();
        std::string s;
        for (auto& l : log_)
            if (l.rfind("enter ", 0) == 0) s += l.substr(6, 1);
        return s;
    };
    EXPECT_EQ(step([] {}), "AB");
    // Moving A to index 2 gives the order B, C, A, of which C still has a single frame.
    EXPECT_EQ(step([&] { stage().setChildIndex(a.get(), 2); }), "BA") << "reordered";
    EXPECT_EQ(step([&] { c->setTotalFrames(5); }), "BCA") << "a one-frame clip lengthened";
    // A now comes directly after its new parent and therefore ahead of C.
    EXPECT_EQ(step([&] { b->addChild(a); }), "BAC") << "moved under another clip";
    EXPECT_EQ(step([&] { b->removeChild(a.get()); }), "BC") << "taken off";
    EXPECT_EQ(step([&] { b->dispose(); }), "C") << "disposed";
    // Drops the test's own reference to B, so the next walk must not touch an entry left over from
    // it.
    EXPECT_EQ(step([&] { b = nullptr; }), "C") << "freed";
    auto holder = make<Container>();
    holder->addChild(a);
    // The stage is walked first and the kept roots after it, so A comes behind C.
    EXPECT_EQ(step([&] { ticker().keepLive(holder.get()); }), "CA") << "under a root kept live";
    EXPECT_EQ(step([&] { ticker().dropLive(holder.get()); }), "C");
}

// A child that the parent's new frame places is younger than the parent: the parent's
// script of that frame runs first and may still steer the child.
TEST_F(TickerTest, ParentScriptRunsBeforeItsNewChildsFrameOneScript) {
    auto parent = make<LoggingClip>("P", 3, &log_);
    parent->logScriptOn(2);
    // The span starts at 2, so the child is made in the very tick in which the parent enters that
    // frame, ahead of the script phase.
    parent->place(2, 3, [this]() -> Ref<rt::DisplayObject> {
        auto kid = make<LoggingClip>("K", 4, &log_);
        kid->logScriptOn(1);
        return kid;
    });
    stage().addChild(parent);
    ticker().tick();
    log_.clear();
    ticker().tick();
    // There is no "enter K 1" line, because a new clip is born on frame 1 and does not enter it.
    EXPECT_EQ(log_, (std::vector<std::string>{"enter P 2", "script P 2", "script K 1"}));
}

// A script queued in phase 1 is dropped when, by its turn, its clip is disposed, on
// another frame, or out of every live tree.
TEST_F(TickerTest, QueuedScriptSkippedWhenItsClipChangedBeforeItsTurn) {
    struct Case {
        const char* name;
        std::function<void(Clip& b, Container& host)> interfere;
        // Chooses when the change happens: from an enter-frame listener, between the frame entry
        // and the scripts, or from the frame-2 script of the clip that precedes b in the tree.
        bool viaEnterFrame;
    };
    const std::vector<Case> cases = {
        {"disposed by an earlier script", [](Clip& b, Container&) { b.dispose(); }, false},
        {"jumped by an earlier script", [](Clip& b, Container&) { b.gotoAndStop(4); }, false},
        {"taken off stage by an enter-frame listener", [](Clip& b, Container& host) { host.removeChild(&b); }, true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto host = make<Container>();
        stage().addChild(host);
        auto a = make<Clip>(5);
        auto b = make<Clip>(5);
        // The order matters: a comes first, so its script runs while the one of b is still
        // waiting.
        host->addChild(a);
        host->addChild(b);
        std::vector<std::string> ran;
        b->addFrameScript(2, [&] { ran.push_back("b2"); });
        b->addFrameScript(4, [&] { ran.push_back("b4"); });
        if (tc.viaEnterFrame) {
            host->addEventListener(rt::events::ENTER_FRAME, [&, bp = b.get(), hp = host.get()](rt::Event&) {
                // In the birth tick b is still on frame 1; acting then would take it away before
                // its frame-2 script had ever been queued.
                if (bp->currentFrame() == 2) tc.interfere(*bp, *hp);
            });
        } else {
            a->addFrameScript(2, [&, bp = b.get(), hp = host.get()] { tc.interfere(*bp, *hp); });
        }
        // One tick for the birth and one to enter frame 2, where the script of b is queued and
        // must be dropped.
        ticker().tick(2);
        // Looks for b2 alone, since b4 rightly runs in the case that jumps to frame 4.
        EXPECT_EQ(std::count(ran.begin(), ran.end(), "b2"), 0);
        // Stops this round's clips and listener before the next round starts on the same stage.
        host->dispose();
    }
}

TEST_F(TickerTest, DueCallbacksRunInDueOrderAndDieWithTheirOwner) {
    auto owner = make<Container>();
    std::vector<std::string> ran;
    const double t0 = ticker().timeMs();
    // Added first but due last, so running the callbacks in the order of their registration would
    // fail the test.
    ticker().addDue(t0 + 100, [&] { ran.push_back("late"); });
    ticker().addDue(t0 + 50, [&] { ran.push_back("first of two"); });
    // Has the same due time as the one before; equal times keep the order in which they were
    // added.
    ticker().addDue(t0 + 50, [&] { ran.push_back("second of two"); });
    // Due together with the two above, but its owner is disposed before any tick runs, so it must
    // drop out.
    ticker().addDue(t0 + 50, [&] { ran.push_back("owned"); }, owner.get());
    auto cancelled = ticker().addDue(t0 + 10, [&] { ran.push_back("cancelled"); });
    ticker().cancelDue(cancelled);
    owner->dispose();
    ticker().tick(1);  // 41.7 ms
    EXPECT_TRUE(ran.empty());
    // The callbacks due at 50 ms run in the tick that reaches 83.3 ms, and the one due at 100 ms
    // in the tick that reaches 125 ms.
    ticker().tick(2);  // 125 ms: all due
    EXPECT_EQ(ran, (std::vector<std::string>{"first of two", "second of two", "late"}));
}

TEST_F(TickerTest, PausedTickerStandsStill) {
    auto clip = make<Clip>(10);
    stage().addChild(clip);
    ticker().tick(2);
    ticker().pause();
    // A second pause needs a second resume: after the single resume below the ticker is still
    // paused, and the tick that follows it is not counted.
    ticker().pause();
    ticker().tick(3);
    ticker().resume();
    ticker().tick();
    EXPECT_EQ(ticker().tickCount(), 2u) << "pauses nest";
    ticker().resume();
    ticker().tick();
    EXPECT_EQ(ticker().tickCount(), 3u);
    // Three counted ticks: born on 1, then 2, then 3. The four ticks asked for during the pause
    // are not made up afterwards.
    EXPECT_EQ(clip->currentFrame(), 3);
}

}  // namespace
