/*
 * Checks the interval and timeout functions on the virtual clock, where 24 ticks make one second.
 * Callbacks count their calls, and the tests compare the counts after a fixed number of ticks. Ids
 * returned by the setters are what the clear functions take, with 0 meaning that nothing was set
 * up.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "TimeFixture.h"
#include "runtime/display/Container.h"
#include "runtime/time/Interval.h"

namespace {

using IntervalTest = TimeTest;

TEST_F(IntervalTest, RepeatsOnTheVirtualClockUntilCleared) {
    int calls = 0;
    auto id = rt::setInterval([&] { ++calls; }, 100);
    EXPECT_NE(id, 0u);
    tick(24);
    EXPECT_EQ(calls, 10);
    rt::clearInterval(id);
    tick(24);
    EXPECT_EQ(calls, 10);
    // Clearing an id twice, clearing 0 and clearing an unknown id must all do nothing.
    rt::clearInterval(id);
    rt::clearInterval(0);
    rt::clearInterval(id + 1000);
}

TEST_F(IntervalTest, ClearedInsideItsOwnCallback) {
    int calls = 0;
    std::uint64_t id = 0;
    // The callback captures id by reference, so it reads the value assigned here after setInterval
    // has returned.
    id = rt::setInterval(
        [&] {
            ++calls;
            rt::clearInterval(id);
        },
        33);
    tick(24);
    EXPECT_EQ(calls, 1);
}

TEST_F(IntervalTest, TimeoutRunsOnceUnlessClearedFirst) {
    int once = 0, never = 0;
    rt::setTimeout([&] { ++once; }, 300);
    auto cancelled = rt::setTimeout([&] { ++never; }, 300);
    tick(7);  // 291 ms
    EXPECT_EQ(once, 0);
    rt::clearTimeout(cancelled);
    tick();
    EXPECT_EQ(once, 1);
    tick(48);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(never, 0);
}

TEST_F(IntervalTest, DisposedOwnerSilencesBoth) {
    auto screen = rt::make<rt::Container>();
    stage().addChild(screen);
    int ticks = 0, timeouts = 0;
    rt::setInterval([&] { ++ticks; }, 100, screen.get());
    // Due in tick 12, but the owner is disposed after tick 6.
    rt::setTimeout([&] { ++timeouts; }, 500, screen.get());
    tick(6);
    EXPECT_EQ(ticks, 2);
    screen->dispose();
    tick(48);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(timeouts, 0);
}

TEST_F(IntervalTest, EmptyCallbackIsRefused) {
    EXPECT_EQ(rt::setInterval({}, 10), 0u);
    EXPECT_EQ(rt::setTimeout(nullptr, 10), 0u);
    tick(3);
}

}  // namespace
