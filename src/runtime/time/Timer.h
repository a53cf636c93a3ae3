#pragma once
#include <cstdint>
#include <string_view>

#include "runtime/core/Handle.h"
#include "runtime/core/Ref.h"
#include "runtime/events/Event.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {

class Ticker;

class TimerEvent : public Event {
public:
    static constexpr std::string_view TIMER = "timer";
    static constexpr std::string_view TIMER_COMPLETE = "timerComplete";
    using Event::Event;
};

// Fires TIMER every `delay` ms of the ticker's virtual clock, `repeatCount` times
// (0: until stopped), then TIMER_COMPLETE once. Fires run in tick phase 0 in due
// order, counted from start(): a timer whose fires fall behind the frame rate catches
// up within the tick, at most kMaxFiresPerTick times; past that the backlog is
// dropped and the next fire comes one delay after the tick.
//
// A running timer is held by the ticker, so callers may drop their handle. Once its
// owner is disposed, or its context has ended, it stops and never fires again.
class Timer : public EventDispatcher {
public:
    static constexpr int kMaxFiresPerTick = 10;

    explicit Timer(double delayMs, int repeatCount = 0, EventDispatcher* owner = nullptr);

    // Does nothing while running or once the owner is gone. A timer that completed
    // counts from 0 again.
    void start();
    // Keeps the count; start() goes on from it.
    void stop();
    // As stop(), but the next start() keeps to the times of the fires as they were counted
    // from the last start(): the first fire comes at the first of those times that the
    // ticker's timers have not passed yet. The fires skipped meanwhile are not counted.
    void pause();
    // Stops and sets the count to 0.
    void reset();

    bool running() const;
    int currentCount() const { return count_; }

    double delay() const { return delay_; }
    // A running timer restarts its wait with the new delay, keeping its count.
    // A negative or NaN delay is refused with a log line.
    void setDelay(double ms);
    int repeatCount() const { return repeatCount_; }
    // A running timer whose count already reaches the new value stops (no TIMER_COMPLETE).
    void setRepeatCount(int n);

protected:
    ~Timer() override = default;

private:
    void schedule(bool nextTick);
    void fire(std::uint64_t generation);
    void halt();
    bool ownerGone() const;

    Handle<Ticker> ticker_;
    double delay_ = 0;
    int repeatCount_ = 0;
    WeakRef<EventDispatcher> owner_;
    bool hasOwner_ = false;
    int count_ = 0;
    bool running_ = false;
    // Fires are due at baseMs_ + delay_ * k; a restart or a dropped backlog moves the base.
    double baseMs_ = 0;
    std::uint64_t firesSinceBase_ = 0;
    bool paused_ = false;
    std::uint64_t dueId_ = 0;
    std::uint64_t fireTick_ = 0;
    int firesThisTick_ = 0;
    // Bumped by every start and stop, so a fire notices that its handler took over.
    std::uint64_t generation_ = 0;
};

}  // namespace rt
