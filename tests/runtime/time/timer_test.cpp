/*
 * Checks Timer against the virtual clock of the fixture, where a tick lasts 1000/24, about 41.7
 * ms. Listeners record how often and in which tick a timer fires, and the tests compare that with
 * the due times worked out by hand. They cover catching up, completion, stopping and pausing, the
 * timer's lifetime once its handle is gone, and the order of timers and enter-frame listeners
 * within a tick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TimeFixture.h"
#include "runtime/display/Container.h"
#include "runtime/time/Timer.h"

using rt::Event;
using rt::make;
using rt::Ref;
using rt::Timer;
using rt::TimerEvent;
using rt::WeakRef;

namespace {

// Filled by the listeners that watch() adds. They hold a reference to it, so it must live as long
// as the timer can still fire.
struct Counts {
    int fires = 0, completes = 0;
    std::vector<std::uint64_t> fireTicks;
};

// The lambdas capture reference parameters, which stay bound to the caller's ticker and counts
// after this function returns.
void watch(Timer& t, rt::Ticker& ticker, Counts& c) {
    t.addEventListener(TimerEvent::TIMER, [&](Event&) {
        ++c.fires;
        c.fireTicks.push_back(ticker.tickCount());
    });
    t.addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++c.completes; });
}

using TimerTest = TimeTest;

TEST_F(TimerTest, ThirtyThreeMsAtTwentyFourFpsFiresThirtyTimesASecond) {
    auto t = make<Timer>(33);
    Counts c;
    watch(*t, ticker(), c);
    t->start();
    EXPECT_TRUE(t->running());
    tick(3);
    // Fires due at 33, 66 and 99 ms fall into the ticks ending at 41.7, 83.3 and 125 ms.
    EXPECT_EQ(c.fireTicks, (std::vector<std::uint64_t>{1, 2, 3}));
    tick();
    EXPECT_EQ(c.fires, 5) << "132 and 165 ms are both due by 167 ms: it catches up in tick 4";
    tick(20);
    // By 1000 ms the 30th fire (990 ms) is due and the 31st (1023 ms) is not.
    EXPECT_EQ(c.fires, 30);
    EXPECT_EQ(t->currentCount(), 30);
    EXPECT_EQ(c.completes, 0);
    t->stop();
}

TEST_F(TimerTest, RepeatCountCompletesOnceAfterTheLastFire) {
    auto t = make<Timer>(100, 3);
    Counts c;
    watch(*t, ticker(), c);
    std::vector<std::string> order;
    t->addEventListener(TimerEvent::TIMER, [&](Event&) { order.push_back("timer"); });
    t->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) {
        order.push_back("complete");
        // The timer has already stopped running when the complete event goes out, so a handler
        // sees its final state.
        EXPECT_FALSE(t->running());
    });
    t->start();
    tick(24);
    // 100, 200 and 300 ms are first reached by tick 3 (125 ms), tick 5 (208 ms) and tick 8 (333
    // ms).
    EXPECT_EQ(c.fireTicks, (std::vector<std::uint64_t>{3, 5, 8}));
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "timer", "timer", "complete"}));
    EXPECT_EQ(t->currentCount(), 3);
    EXPECT_FALSE(t->running());

    t->start();  // a completed timer counts again from 0
    tick(24);
    EXPECT_EQ(c.fires, 6);
    EXPECT_EQ(c.completes, 2);
}

TEST_F(TimerTest, StopKeepsTheCountResetClearsIt) {
    auto t = make<Timer>(100);
    Counts c;
    watch(*t, ticker(), c);
    t->start();
    tick(6);  // 250 ms
    t->stop();
    EXPECT_EQ(t->currentCount(), 2);
    tick(24);
    EXPECT_EQ(c.fires, 2);
    t->start();  // the wait starts anew: next fire 100 ms after 1250 ms
    tick(2);
    EXPECT_EQ(c.fires, 2);
    tick();
    EXPECT_EQ(c.fires, 3);
    t->reset();
    EXPECT_EQ(t->currentCount(), 0);
    EXPECT_FALSE(t->running());
    tick(24);
    EXPECT_EQ(c.fires, 3);
}

TEST_F(TimerTest, StopOrResetInsideItsOwnHandler) {
    for (bool reset : {false, true}) {
        WeakRef<Timer> weak;
        int fires = 0;
        {
            auto t = make<Timer>(50);
            // The handler takes a raw pointer because a Ref held by the timer's own listener would
            // keep the timer alive for ever, and the weak reference below would never clear.
            Timer* raw = t.get();
            t->addEventListener(TimerEvent::TIMER, [&, raw](Event&) {
                ++fires;
                reset ? raw->reset() : raw->stop();
            });
            t->start();
            weak = WeakRef<Timer>(t);
        }
        // Long enough for 20 fires of 50 ms, so a stop that came too late would show in the count.
        tick(24);
        EXPECT_EQ(fires, 1) << "reset " << reset;
        EXPECT_FALSE(weak) << "a stopped timer without handles is released";
    }
}

TEST_F(TimerTest, RunningTimerSurvivesItsDroppedHandle) {
    WeakRef<Timer> weak;
    int fires = 0;
    {
        auto t = make<Timer>(250, 4);
        t->addEventListener(TimerEvent::TIMER, [&](Event&) { ++fires; });
        t->start();
        weak = WeakRef<Timer>(t);
    }
    // Nothing but the running state keeps the timer alive here. It fires in ticks 6 and 12, then
    // in 18 and 24, where the fourth fire completes it.
    tick(12);
    EXPECT_EQ(fires, 2);
    ASSERT_TRUE(weak);
    tick(12);
    EXPECT_EQ(fires, 4);
    EXPECT_FALSE(weak) << "released after completing";
}

TEST_F(TimerTest, DisposedOwnerSilencesForGood) {
    auto screen = make<rt::Container>();
    stage().addChild(screen);
    auto t = make<Timer>(100, 0, screen.get());
    Counts c;
    watch(*t, ticker(), c);
    t->start();
    tick(6);
    EXPECT_EQ(c.fires, 2);
    screen->dispose();
    EXPECT_FALSE(t->running());
    tick(24);
    // Neither start() nor a new delay may revive a timer whose owner has been disposed.
    t->start();
    t->setDelay(10);
    tick(24);
    EXPECT_EQ(c.fires, 2);
    EXPECT_EQ(c.completes, 0);
    EXPECT_FALSE(t->running());
}

TEST_F(TimerTest, CatchUpIsCappedPerTick) {
    auto t = make<Timer>(1);
    Counts c;
    watch(*t, ticker(), c);
    t->start();
    tick();
    // About 41 fires of 1 ms are due in the first tick, more than the cap lets through.
    EXPECT_EQ(c.fires, Timer::kMaxFiresPerTick);
    tick(2);
    EXPECT_EQ(c.fires, 3 * Timer::kMaxFiresPerTick) << "the backlog is dropped, not carried over";

    auto zero = make<Timer>(0, 25);
    Counts z;
    watch(*zero, ticker(), z);
    zero->start();
    tick();
    EXPECT_EQ(z.fires, Timer::kMaxFiresPerTick) << "a zero delay cannot spin";
    tick(2);
    // The repeat count ends the timer within three ticks, which needs a cap of at least 9. A much
    // lower cap would break this check.
    EXPECT_EQ(z.fires, 25);
    EXPECT_EQ(z.completes, 1);
    t->stop();
}

TEST_F(TimerTest, FiresInDueOrderBeforeEnterFrame) {
    std::vector<std::string> log;
    auto a = make<Timer>(20, 2);
    auto b = make<Timer>(30, 1);
    a->addEventListener(TimerEvent::TIMER, [&](Event&) { log.push_back("a"); });
    b->addEventListener(TimerEvent::TIMER, [&](Event&) { log.push_back("b"); });
    stage().addEventListener(rt::events::ENTER_FRAME, [&](Event&) { log.push_back("frame"); });
    // Started in the opposite order to their due times, so the log shows that the due time decides
    // and not the start order.
    b->start();
    a->start();
    tick();  // 41.7 ms: a at 20, b at 30, a at 40
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "frame"}));
}

TEST_F(TimerTest, DelayAndRepeatCountChanges) {
    auto t = make<Timer>(100, 5);
    Counts c;
    watch(*t, ticker(), c);
    t->start();
    tick(6);  // fires at 100, 200
    t->setDelay(500);  // next at 250 + 500
    EXPECT_TRUE(t->running());
    tick(12);  // 750 ms
    EXPECT_EQ(c.fireTicks, (std::vector<std::uint64_t>{3, 5, 18}));
    t->setDelay(-5);
    t->setDelay(std::nan(""));
    EXPECT_EQ(t->delay(), 500) << "refused";
    // Three fires are already counted. Lowering the repeat count below that stops the timer
    // without a complete event.
    t->setRepeatCount(2);
    EXPECT_FALSE(t->running()) << "the count already reached the new repeat count";
    EXPECT_EQ(c.completes, 0);
}

TEST_F(TimerTest, APausedTimerGoesOnInStepWithAnUnbrokenOne) {
    // Started again between ticks, in a tick's input phase (before its timers) and in its
    // enter-frame phase (after them): from there on it fires in the ticks an unbroken timer
    // started with it fires in, and the fires passed meanwhile are not counted.
    enum class When { BetweenTicks, BeforeTimers, AfterTimers };
    for (When when : {When::BetweenTicks, When::BeforeTimers, When::AfterTimers}) {
        auto unbroken = make<Timer>(33), t = make<Timer>(33);
        Counts u, c;
        watch(*unbroken, ticker(), u);
        watch(*t, ticker(), c);
        unbroken->start();
        t->start();
        tick(4);
        t->pause();
        EXPECT_FALSE(t->running());
        const int counted = t->currentCount();
        // In the first round this is tick 12, ending at 500 ms, in which the unbroken timer fires
        // for 462 and 495 ms. The paused one must pick up both.
        const std::uint64_t at = ticker().tickCount() + 8;
        auto holder = make<rt::Container>();
        // The pump and the enter-frame listener run in each tick and restart the timer only in the
        // phase and tick under test.
        const std::uint64_t pump = ticker().addInputPump([&] {
            if (when == When::BeforeTimers && ticker().tickCount() == at) t->start();
        });
        const std::uint64_t frame = ticker().addEnterFrame(holder.get(), [&](Event&) {
            if (when == When::AfterTimers && ticker().tickCount() == at) t->start();
        });
        tickTo(at - 1);
        if (when == When::BetweenTicks) t->start();
        tick(30);
        // The first tick whose fires both should share.
        const std::uint64_t from = when == When::AfterTimers ? at + 1 : at;
        std::vector<std::uint64_t> expected;
        for (std::uint64_t k : u.fireTicks)
            if (k >= from) expected.push_back(k);
        // Fires and count agree up to the pause, so counted is also the index of the first fire
        // after it.
        std::vector<std::uint64_t> after(c.fireTicks.begin() + counted, c.fireTicks.end());
        EXPECT_EQ(after, expected) << int(when);
        EXPECT_EQ(t->currentCount(), counted + int(expected.size())) << int(when);
        // Both callbacks and both timers refer to locals of this loop pass, so they have to be
        // removed or stopped before the next one begins.
        ticker().removeInputPump(pump);
        ticker().removeEnterFrame(frame);
        unbroken->stop();
        t->stop();
    }
}

}  // namespace
