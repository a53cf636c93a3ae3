/*
 * Checks Tween, which drives one numeric property of a display object in the enter-frame phase of
 * the virtual clock. At 24 ticks per second a one-second tween takes 24 updates, so most expected
 * values follow from counting ticks on a linear curve. Boxes are put on the stage, tweens are made
 * on them and start playing at once, and listeners record the events. Later tests cover disposed,
 * removed and exchanged targets, and handlers that stop or restart the tween during its own
 * update.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TimeFixture.h"
#include "runtime/display/Container.h"
#include "runtime/time/Interval.h"
#include "runtime/time/Tween.h"

using rt::Container;
using rt::Event;
using rt::make;
using rt::Ref;
using rt::Tween;
using rt::TweenEvent;
using rt::TweenProp;
using rt::WeakRef;
namespace ease = rt::ease;

namespace {

// Counts a tween's events and keeps the position of the last one.
struct Spy {
    // The handlers keep a pointer to this object and references to its counters, so a Spy must
    // stay in place and outlive the events of the tween it is attached to.
    int starts = 0, stops = 0, changes = 0, finishes = 0;
    double lastPosition = 0;
    std::uint64_t finishTick = 0;
    void attach(Tween& t, rt::Ticker& ticker) {
        // Builds a handler for one counter. The reference n is bound to a member of this Spy, so
        // it stays valid after attach() returns.
        auto on = [this](int& n) {
            return [this, &n](Event& e) {
                ++n;
                lastPosition = static_cast<TweenEvent&>(e).position;
            };
        };
        t.addEventListener(TweenEvent::MOTION_START, on(starts));
        t.addEventListener(TweenEvent::MOTION_STOP, on(stops));
        t.addEventListener(TweenEvent::MOTION_CHANGE, on(changes));
        t.addEventListener(TweenEvent::MOTION_FINISH, [this, &ticker](Event& e) {
            ++finishes;
            finishTick = ticker.tickCount();
            lastPosition = static_cast<TweenEvent&>(e).position;
        });
    }
};

class TweenTest : public TimeTest {
protected:
    Ref<Container> onStage() {
        auto c = make<Container>();
        stage().addChild(c);
        return c;
    }
};

TEST_F(TweenTest, AppliesBeginAtOnceAndFinishesWithTheExactValue) {
    auto box = onStage();
    // A value far from the tween's range shows that the constructor itself writes the begin value,
    // before the first tick.
    box->x = 999;
    auto t = make<Tween>(box, TweenProp::X, &ease::Strong::easeOut, 10, 250.5, 1);
    EXPECT_EQ(box->x, 10);
    EXPECT_TRUE(t->isPlaying());
    Spy spy;
    spy.attach(*t, ticker());
    tick(12);
    EXPECT_GT(box->x, 10);
    EXPECT_LT(box->x, 250.5);
    EXPECT_DOUBLE_EQ(t->position(), box->x);
    tick(12);
    // Compared exactly, not nearly: the last update has to land on the finish value without a
    // rounding error from the curve.
    EXPECT_EQ(box->x, 250.5);
    EXPECT_EQ(spy.finishes, 1);
    EXPECT_EQ(spy.lastPosition, 250.5);
    // One change for each of the 24 ticks. The begin value was written before the spy was attached
    // and is not counted.
    EXPECT_EQ(spy.changes, 24);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(t->time(), 1);
    tick(48);
    EXPECT_EQ(spy.finishes, 1);
}

TEST_F(TweenTest, EachPropertyIsDriven) {
    struct Case {
        TweenProp prop;
        // A pointer to member lets one loop read whichever field the tweened property should
        // drive.
        double rt::DisplayObject::*field;
    };
    const Case cases[] = {{TweenProp::X, &rt::DisplayObject::x},           {TweenProp::Y, &rt::DisplayObject::y},
                          {TweenProp::ScaleX, &rt::DisplayObject::scaleX}, {TweenProp::ScaleY, &rt::DisplayObject::scaleY},
                          {TweenProp::Alpha, &rt::DisplayObject::alpha},   {TweenProp::Rotation, &rt::DisplayObject::rotation}};
    for (const Case& k : cases) {
        auto box = onStage();
        // The last argument false makes the duration 2 frames instead of 2 seconds. The handle is
        // dropped at once and the tween still plays. The values 0.25, 0.5 and 0.75 are exact in
        // binary, so they can be compared with EXPECT_EQ.
        make<Tween>(box, k.prop, &ease::None::easeNone, 0.25, 0.75, 2, false);
        EXPECT_EQ((*box).*k.field, 0.25);
        tick();
        EXPECT_EQ((*box).*k.field, 0.5);
        tick();
        EXPECT_EQ((*box).*k.field, 0.75);
    }
}

// A tween started during tick s, or after it, finishes in the enter-frame phase of tick
// s + duration * fps (or s + frames), wherever in the tick it was started.
struct FinishCase {
    const char* name;
    enum Where { BetweenTicks, InTimer, InEnterFrame } where;
    double duration;
    bool useSeconds;
    std::uint64_t finishTick;  // started in tick 5
};

void PrintTo(const FinishCase& k, std::ostream* os) { *os << k.name; }

// Uses WithParamInterface and not TestWithParam because TimeTest already derives from
// ::testing::Test, and a second copy of that base would make the fixture ambiguous.
class TweenFinishTick : public TweenTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(TweenFinishTick, FinishesInTheDocumentedTick) {
    const FinishCase& k = GetParam();
    auto box = onStage();
    Ref<Tween> tween;
    Spy spy;
    // Called right away or later from inside tick 5, depending on the case, so it works on the
    // locals by reference.
    auto begin = [&] {
        tween = make<Tween>(box, TweenProp::Y, &ease::Regular::easeOut, 0, 100, k.duration, k.useSeconds);
        spy.attach(*tween, ticker());
    };
    switch (k.where) {
        case FinishCase::BetweenTicks:
            tickTo(5);
            begin();
            break;
        case FinishCase::InTimer:
            rt::setTimeout(begin, 200);  // due in tick 5 (208 ms)
            break;
        case FinishCase::InEnterFrame:
            stage().addEventListener(rt::events::ENTER_FRAME, [&](Event&) {
                if (ticker().tickCount() == 5 && !tween) begin();
            });
            break;
    }
    // Stops one tick short of the expected finish to prove that the tween does not end early. For
    // ZeroDuration this is tick 5 itself, where the box still has its begin value.
    tickTo(k.finishTick - 1);
    ASSERT_TRUE(tween);
    EXPECT_EQ(spy.finishes, 0);
    EXPECT_LT(box->y, 100);
    tick();
    EXPECT_EQ(spy.finishes, 1);
    EXPECT_EQ(spy.finishTick, k.finishTick);
    EXPECT_EQ(box->y, 100);
}

// Started in tick 5, one second ends in 5 + 24 = 29. The 0.4 seconds are 9.6 ticks, rounded up to
// 10, which gives 15. A zero duration still needs one update and so finishes in tick 6.
INSTANTIATE_TEST_SUITE_P(
    Starts, TweenFinishTick,
    ::testing::Values(FinishCase{"OneSecondBetweenTicks", FinishCase::BetweenTicks, 1, true, 29},
                      FinishCase{"OneSecondInTimer", FinishCase::InTimer, 1, true, 29},
                      FinishCase{"OneSecondInEnterFrame", FinishCase::InEnterFrame, 1, true, 29},
                      FinishCase{"FractionRoundsUp", FinishCase::BetweenTicks, 0.4, true, 15},
                      FinishCase{"TenFrames", FinishCase::BetweenTicks, 10, false, 15},
                      FinishCase{"TenFramesInEnterFrame", FinishCase::InEnterFrame, 10, false, 15},
                      FinishCase{"ZeroDuration", FinishCase::BetweenTicks, 0, true, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, StopFiresNoFinishAndResumeGoesOnFromThere) {
    auto box = onStage();
    auto t = make<Tween>(box, TweenProp::X, &ease::None::easeNone, 0, 240, 1);
    Spy spy;
    spy.attach(*t, ticker());
    // The box moves 10 units per tick, so it stands at 120 after 12 ticks.
    tick(12);
    t->stop();
    EXPECT_EQ(box->x, 120);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(spy.stops, 1);
    tick(48);
    EXPECT_EQ(box->x, 120);
    EXPECT_EQ(spy.finishes, 0);
    t->stop();
    EXPECT_EQ(spy.stops, 1) << "stopping a stopped tween tells nobody";

    t->resume();
    EXPECT_TRUE(t->isPlaying());
    // The 48 ticks spent stopped do not count. Twelve updates remain, split here into 6, 5 and 1
    // to catch a finish that comes too early.
    tick(6);
    EXPECT_EQ(box->x, 180);
    tick(5);
    EXPECT_EQ(spy.finishes, 0);
    tick();
    EXPECT_EQ(spy.finishes, 1);
    EXPECT_EQ(box->x, 240);
}

TEST_F(TweenTest, RewindStartAndFforward) {
    auto box = onStage();
    auto t = make<Tween>(box, TweenProp::X, &ease::None::easeNone, 0, 240, 1);
    Spy spy;
    spy.attach(*t, ticker());
    tick(12);
    t->rewind();
    EXPECT_EQ(box->x, 0);
    EXPECT_TRUE(t->isPlaying());
    // Rewinding to 0 gives back the full 24 ticks, so 23 are not enough to finish.
    tick(23);
    EXPECT_EQ(spy.finishes, 0);
    // At 0.75 s a quarter of a second is left, which is 6 ticks.
    t->rewind(0.75);
    EXPECT_EQ(box->x, 180);
    tick(6);
    EXPECT_EQ(spy.finishes, 1);

    t->start();
    EXPECT_EQ(box->x, 0);
    // Only this start() is counted: the rewinds send no start event, and the spy was attached
    // after the constructor had started the tween.
    EXPECT_EQ(spy.starts, 1);
    tick(3);
    // Jumps to the end and sends the finish event within the call, without waiting for a tick.
    t->fforward();
    EXPECT_EQ(box->x, 240);
    EXPECT_EQ(spy.finishes, 2);
    EXPECT_FALSE(t->isPlaying());
    tick(30);
    EXPECT_EQ(spy.finishes, 2);

    t->setTime(0.5);
    EXPECT_EQ(box->x, 120);
    EXPECT_FALSE(t->isPlaying()) << "setting the time of a stopped tween does not play it";
}

TEST_F(TweenTest, YoyoFromTheFinishRunsBackOverTheSameDuration) {
    auto box = onStage();
    auto t = make<Tween>(box, TweenProp::ScaleX, &ease::Strong::easeOut, 1, 1.4, 0.5);
    Spy spy;
    spy.attach(*t, ticker());
    int yoyos = 0;
    t->addEventListener(TweenEvent::MOTION_FINISH, [&](Event&) {
        // Turning back only at the first finish lets the tween end after the way back. Without the
        // counter it would swing to and fro without end.
        if (yoyos++ == 0) t->yoyo();
    });
    tick(12);
    EXPECT_EQ(box->scaleX, 1.4);
    EXPECT_EQ(spy.finishes, 1);
    EXPECT_TRUE(t->isPlaying());
    // yoyo() has swapped begin and finish and kept the duration.
    EXPECT_EQ(t->begin(), 1.4);
    EXPECT_EQ(t->finish(), 1);
    EXPECT_EQ(t->duration(), 0.5);
    tick(11);
    EXPECT_GT(box->scaleX, 1);
    EXPECT_EQ(spy.finishes, 1);
    tick();
    EXPECT_EQ(box->scaleX, 1);
    EXPECT_EQ(spy.finishes, 2);
    EXPECT_FALSE(t->isPlaying());
}

TEST_F(TweenTest, YoyoMidwayReturnsFromWhereItIs) {
    auto box = onStage();
    auto t = make<Tween>(box, TweenProp::X, &ease::None::easeNone, 0, 240, 1);
    tick(6);
    t->yoyo();
    // The way back takes the 6 ticks already played, not the full 24, so after 5 of them the box
    // is 10 units from its start.
    EXPECT_EQ(box->x, 60) << "no jump";
    tick(5);
    EXPECT_DOUBLE_EQ(box->x, 10);
    tick();
    EXPECT_EQ(box->x, 0);
    EXPECT_FALSE(t->isPlaying());
}

TEST_F(TweenTest, ContinueToStartsFromTheCurrentValue) {
    auto box = onStage();
    auto t = make<Tween>(box, TweenProp::Alpha, &ease::None::easeNone, 0, 1, 1);
    Spy spy;
    spy.attach(*t, ticker());
    tick(12);
    // The new run goes from 0.5 to 0 in 48 ticks and replaces the old one, whose finish at 1 is
    // never reached. That is why a single finish event is expected at the end.
    t->continueTo(0, 2);
    EXPECT_EQ(t->begin(), 0.5);
    EXPECT_EQ(box->alpha, 0.5);
    tick(24);
    EXPECT_DOUBLE_EQ(box->alpha, 0.25);
    tick(24);
    EXPECT_EQ(box->alpha, 0);
    EXPECT_EQ(spy.finishes, 1);
}

TEST_F(TweenTest, TweensOnOneTargetOrPropertyAllFinish) {
    auto box = onStage();
    int finishedX = 0, finishedY = 0;
    {
        // Both a and b write x in the same ticks. After b ends in tick 12, a goes on alone and
        // decides the final value. The handles go out of scope before the first tick, so the
        // tweens must keep themselves playing.
        auto a = make<Tween>(box, TweenProp::X, &ease::None::easeNone, 0, 100, 1);
        auto b = make<Tween>(box, TweenProp::X, &ease::Regular::easeIn, 300, 200, 0.5);
        auto c = make<Tween>(box, TweenProp::Y, &ease::None::easeNone, 0, 50, 0.5);
        for (auto* t : {a.get(), b.get()})
            t->addEventListener(TweenEvent::MOTION_FINISH, [&](Event&) { ++finishedX; });
        c->addEventListener(TweenEvent::MOTION_FINISH, [&](Event&) { ++finishedY; });
    }
    tick(12);
    EXPECT_EQ(finishedX, 1);
    EXPECT_EQ(finishedY, 1);
    EXPECT_EQ(box->y, 50);
    tick(12);
    EXPECT_EQ(finishedX, 2);
    EXPECT_EQ(box->x, 100) << "the later finisher writes last";
}

TEST_F(TweenTest, RunsAmongEnterFrameListenersInStartOrder) {
    auto box = onStage();
    std::vector<double> seenBefore, seenAfter;
    stage().addEventListener(rt::events::ENTER_FRAME, [&](Event&) { seenBefore.push_back(box->x); });
    // Made between the two listeners on purpose: the earlier one sees the value from the tick
    // before, the later one sees the value just written.
    auto t = make<Tween>(box, TweenProp::X, &ease::None::easeNone, 0, 48, 2, false);
    stage().addEventListener(rt::events::ENTER_FRAME, [&](Event&) { seenAfter.push_back(box->x); });
    tick(2);
    EXPECT_EQ(seenBefore, (std::vector<double>{0, 24}));
    EXPECT_EQ(seenAfter, (std::vector<double>{24, 48}));
}

TEST_F(TweenTest, DisposingTheTargetsParentCancelsSilently) {
    auto screen = onStage();
    auto box = make<Container>();
    screen->addChild(box);
    WeakRef<Tween> weak;
    Spy spy;
    {
        auto t = make<Tween>(box, TweenProp::X, &ease::None::easeNone, 0, 240, 1);
        spy.attach(*t, ticker());
        weak = WeakRef<Tween>(t);
        tick(6);
        // Disposing the screen also reaches its child, the target. The tween is cancelled during
        // this call, with neither a stop nor a finish event.
        screen->dispose();
        EXPECT_FALSE(t->isPlaying());
    }
    EXPECT_EQ(box->x, 60);
    tick();
    EXPECT_FALSE(weak) << "the ticker let go of the cancelled tween at once";
    tick(48);
    EXPECT_EQ(box->x, 60);
    EXPECT_EQ(spy.finishes, 0);
    EXPECT_EQ(spy.stops, 0);

    // Nothing brings a tween of a disposed object back.
    auto late = make<Tween>(box, TweenProp::X, &ease::None::easeNone, 500, 600, 1);
    // The constructor must not write its begin value of 500 to a disposed target.
    EXPECT_EQ(box->x, 60);
    late->start();
    late->resume();
    late->fforward();
    EXPECT_FALSE(late->isPlaying());
    tick(30);
    EXPECT_EQ(box->x, 60);
}

TEST_F(TweenTest, ARemovedTargetStillMovesAndADroppedHandleStillPlays) {
    auto box = onStage();
    WeakRef<Tween> weak;
    int finishes = 0;
    {
        auto t = make<Tween>(box, TweenProp::Y, &ease::None::easeNone, 0, 24, 1);
        t->addEventListener(TweenEvent::MOTION_FINISH, [&](Event&) { ++finishes; });
        weak = WeakRef<Tween>(t);
    }
    // Taking an object off the stage does not dispose it, so its tween plays on.
    stage().removeChild(box.get());
    tick(12);
    ASSERT_TRUE(weak);
    EXPECT_EQ(box->y, 12);
    tick(12);
    EXPECT_EQ(box->y, 24);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(weak) << "released once finished";
}

TEST_F(TweenTest, ReaimedAtAnotherObject) {
    auto first = onStage();
    auto second = onStage();
    auto t = make<Tween>(first, TweenProp::X, &ease::Regular::easeOut, 0, 0, 0.4);
    // The constructor has already started the tween on the first box, so it is stopped before
    // being aimed elsewhere.
    t->stop();
    int finishes = 0;
    t->addEventListener(TweenEvent::MOTION_FINISH, [&](Event&) { ++finishes; });
    // A marker value: a stray write to the old target would replace it.
    first->x = 5;

    // Target and values are set before start(), which writes the begin value to whatever the
    // target is at that moment.
    t->setTarget(second);
    t->setBegin(300);
    t->setFinish(100);
    t->start();
    EXPECT_EQ(second->x, 300);
    tick(10);
    EXPECT_EQ(second->x, 100);
    EXPECT_EQ(first->x, 5);
    EXPECT_EQ(finishes, 1);

    // Re-aimed while playing: the old target's disposal no longer concerns it.
    t->setTarget(first);
    t->start();
    tick(2);
    // The change of target has to come before the disposal, which would otherwise cancel the
    // tween. Two of the 10 ticks are used, so 8 remain.
    t->setTarget(second);
    first->dispose();
    tick(8);
    EXPECT_EQ(second->x, 100);
    EXPECT_EQ(finishes, 2);
}

TEST_F(TweenTest, HandlersMayStopOrRestartInsideUpdates) {
    auto box = onStage();
    auto t = make<Tween>(box, TweenProp::X, &ease::None::easeNone, 0, 24, 1);
    int finishes = 0;
    t->addEventListener(TweenEvent::MOTION_FINISH, [&](Event&) { ++finishes; });
    auto stopAt = t->addEventListener(TweenEvent::MOTION_CHANGE, [&](Event& e) {
        // The change event of an update goes out before its finish event, so stopping here
        // suppresses the finish. The exact comparison works because the last position is the
        // finish value itself.
        if (static_cast<TweenEvent&>(e).position == 24) t->stop();
    });
    tick(30);
    EXPECT_EQ(box->x, 24);
    EXPECT_EQ(finishes, 0) << "stopped by the change handler of its last update";
    // Left in place, this handler would stop the runs below at their last update too, and none of
    // them would finish.
    stopAt.cancel();

    int restarts = 0;
    t->addEventListener(TweenEvent::MOTION_FINISH, [&](Event&) {
        // Two restarts from inside the finish handler make three full runs of 24 ticks each.
        if (restarts++ < 2) t->start();
    });
    t->start();
    tick(24 * 3);
    EXPECT_EQ(finishes, 3);
    EXPECT_FALSE(t->isPlaying());
}

}  // namespace
