/*
 * Turns entries in the ticker's due queue into timer events. start() fixes a base time and
 * schedules one entry; fire() counts it, dispatches, and schedules the next, so at most one entry
 * is pending. halt() cancels that entry and changes generation_, which is how fire() learns that a
 * handler has taken over.
 */
#include "runtime/time/Timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/time/Ticker.h"

namespace rt {

namespace {
bool validDelay(double ms) { return !std::isnan(ms) && ms >= 0; }
}  // namespace

Timer::Timer(double delayMs, int repeatCount, EventDispatcher* owner)
    : ticker_(ctx().ticker().handle()), owner_(owner), hasOwner_(owner != nullptr) {
    // A refused delay leaves delay_ at its initial 0, so the timer still works, with zero delay.
    setDelay(delayMs);
    setRepeatCount(repeatCount);
}

void Timer::start() {
    if (running_ || ownerGone() || !ticker_) return;
    if (repeatCount_ > 0 && count_ >= repeatCount_) count_ = 0;
    running_ = true;
    ++generation_;
    if (std::exchange(paused_, false)) {
        // The fires the timers have passed since (due at or before their last run) are skipped.
        const double passed = ticker_->timersRanMs();
        if (delay_ > 0 && passed > baseMs_) {
            // Base 1000, delay 100 and passed 1250 give 2 passed fires, so the next is due at
            // 1300. The two loops correct a quotient that rounding put one off.
            auto fires = static_cast<std::uint64_t>(std::floor((passed - baseMs_) / delay_));
            while (baseMs_ + delay_ * double(fires + 1) <= passed) ++fires;
            while (fires > 0 && baseMs_ + delay_ * double(fires) > passed) --fires;
            // The larger value wins, so a fire already counted is not repeated.
            firesSinceBase_ = std::max(firesSinceBase_, fires);
        }
    } else {
        baseMs_ = ticker_->timeMs();
        firesSinceBase_ = 0;
    }
    schedule(false);
}

void Timer::stop() {
    // The cancelled entry's callback may hold the last reference, and paused_ is written after it
    // is gone.
    Ref<Timer> keep(this);
    halt();
    paused_ = false;
}

void Timer::pause() {
    if (!running_) return;
    Ref<Timer> keep(this);
    halt();
    paused_ = true;
}

void Timer::reset() {
    Ref<Timer> keep(this);
    halt();
    paused_ = false;
    count_ = 0;
}

bool Timer::running() const { return running_ && !ownerGone() && ticker_; }

void Timer::setDelay(double ms) {
    if (!validDelay(ms)) {
        Log::warn("Timer: delay " + std::to_string(ms) + " ms refused");
        return;
    }
    delay_ = ms;
    // Dropping the pause makes the next start() count from its own time, as the old fire times no
    // longer fit the new delay.
    paused_ = false;
    if (!running_) return;
    Ref<Timer> keep(this);
    halt();
    start();
}

void Timer::setRepeatCount(int n) {
    repeatCount_ = n > 0 ? n : 0;
    if (running_ && repeatCount_ > 0 && count_ >= repeatCount_) stop();
}

void Timer::schedule(bool nextTick) {
    Ticker* ticker = ticker_.get();
    if (!ticker) return;
    // Multiplying from the base keeps rounding from adding up: base 1000, delay 40 and 2 fires
    // give 1120.
    double due = baseMs_ + delay_ * double(firesSinceBase_ + 1);
    // After a dropped backlog the next fire waits for a later tick, even with a zero delay.
    if (nextTick) due = std::max(due, std::nextafter(ticker->timeMs(), std::numeric_limits<double>::infinity()));
    dueId_ = ticker->addDue(
        due, [self = Ref<Timer>(this), generation = generation_] { self->fire(generation); },
        owner_.get());
}

void Timer::fire(std::uint64_t generation) {
    dueId_ = 0;
    if (generation != generation_ || !running_) return;
    // Called by the ticker, so it is there.
    const auto tick = ticker_->tickCount();
    if (tick != fireTick_) {
        fireTick_ = tick;
        firesThisTick_ = 0;
    }
    ++firesThisTick_;
    ++count_;
    ++firesSinceBase_;
    TimerEvent e(TimerEvent::TIMER);
    dispatchEvent(e);
    if (generation != generation_) return;  // the handler stopped, reset or restarted it
    if (repeatCount_ > 0 && count_ >= repeatCount_) {
        // Halting before the dispatch lets a TIMER_COMPLETE handler call start(), which then
        // counts from 0.
        halt();
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(done);
        return;
    }
    const bool capped = firesThisTick_ >= kMaxFiresPerTick;
    if (capped) {
        baseMs_ = ticker_->timeMs();
        firesSinceBase_ = 0;
    }
    schedule(capped);
}

void Timer::halt() {
    // Within fire() dueId_ is already 0, so there is nothing to cancel.
    if (Ticker* ticker = ticker_.get(); ticker && dueId_ != 0) ticker->cancelDue(dueId_);
    dueId_ = 0;
    running_ = false;
    ++generation_;
}

bool Timer::ownerGone() const { return rt::ownerGone(owner_, hasOwner_); }

}  // namespace rt
