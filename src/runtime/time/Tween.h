#pragma once
#include <cstdint>
#include <string_view>

#include "runtime/core/Handle.h"
#include "runtime/core/Ref.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/events/Event.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Easing.h"

namespace rt {

class Ticker;

enum class TweenProp { X, Y, ScaleX, ScaleY, Alpha, Rotation };

class TweenEvent : public Event {
public:
    static constexpr std::string_view MOTION_START = "motionStart";
    static constexpr std::string_view MOTION_STOP = "motionStop";
    static constexpr std::string_view MOTION_CHANGE = "motionChange";
    static constexpr std::string_view MOTION_FINISH = "motionFinish";
    TweenEvent(std::string_view type, double position) : Event(type), position(position) {}
    double position;
};

// Moves one property of a display object from `begin` to `finish` over `duration`
// (seconds, or frames when useSeconds is false) on the ticker's clock.
//
// It starts at construction: the begin value is applied at once and the tween becomes
// an enter-frame listener, so its updates run among the other handlers in start order.
// Its time is the number of ticks since the tick in which it started, divided by the
// frame rate; the update whose time reaches the duration applies `finish` exactly, stops
// (MOTION_STOP) and dispatches MOTION_FINISH. So at 24 fps a 1 s tween started during
// tick s (or between ticks s and s + 1) finishes in the enter-frame phase of tick s + 24.
//
// While it plays the ticker holds it, so callers may drop their handle. It holds its
// target, so a target taken off the display still moves; a target that is disposed
// ends the tween silently (no stop or finish events), which is how a screen's teardown
// cancels every tween on its subtree. A duration of 0 or less finishes at the first update.
// Once its context has ended a tween no longer plays; jumps still apply their values.
class Tween : public EventDispatcher {
public:
    Tween(Ref<DisplayObject> target, TweenProp prop, Easing easing, double begin, double finish,
          double duration, bool useSeconds = true);

    // From the beginning: begin applied at once, MOTION_START.
    void start();
    // Halts where it is; MOTION_STOP, never MOTION_FINISH.
    void stop();
    // Plays on from the current time.
    void resume();
    // Jumps to time t and applies its value; a playing tween plays on from there.
    void rewind(double t = 0);
    // Jumps to the end: finish applied, MOTION_FINISH.
    void fforward();
    // Plays back from where it is to the begin value in the time played so far; called
    // at the end, it swaps begin and finish and runs the same duration again.
    void yoyo();
    // Plays on from the current value to a new finish.
    void continueTo(double finish, double duration);

    // False once the target is disposed or the context has ended.
    bool isPlaying() const;
    // The value at the current time.
    double position() const;

    double begin() const { return begin_; }
    void setBegin(double v) { begin_ = v; }
    double finish() const { return finish_; }
    void setFinish(double v) { finish_ = v; }
    double duration() const { return duration_; }
    void setDuration(double d) { duration_ = d; }
    double time() const { return time_; }
    // A time at or past the duration finishes as fforward() does.
    void setTime(double t);
    bool useSeconds() const { return useSeconds_; }

    DisplayObject* target() const { return target_.get(); }
    // Re-aims the tween (a playing one goes on with the new target).
    void setTarget(Ref<DisplayObject> target);
    TweenProp prop() const { return prop_; }
    void setProp(TweenProp p) { prop_ = p; }
    Easing easing() const { return easing_; }
    void setEasing(Easing e);

protected:
    ~Tween() override = default;

private:
    void play();
    void listen();
    void unlisten();
    void halt();
    void onEnterFrame();
    void reachEnd();
    void rebase(double t);
    double clockTime() const;
    void update();
    void apply(double v);
    void notify(std::string_view type, double position);
    bool targetGone() const;

    Handle<Ticker> ticker_;
    Ref<DisplayObject> target_;
    TweenProp prop_;
    Easing easing_;
    double begin_;
    double finish_;
    double duration_;
    bool useSeconds_;
    double time_ = 0;
    // time = timeBase_ + (ticks since startTick_) in the tween's unit.
    double timeBase_ = 0;
    std::uint64_t startTick_ = 0;
    std::uint64_t listenId_ = 0;
    bool playing_ = false;
    // Bumped whenever play starts or stops, so an update notices a handler took over.
    std::uint64_t generation_ = 0;
};

}  // namespace rt
