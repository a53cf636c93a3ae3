#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/CallbackList.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Ref.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {

class Clip;
class DisplayObject;
class Stage;

// The frame clock. One tick, in this order:
//   0. queued input is dispatched, then due timers and intervals run in due order;
//   1. playing clips in live trees move one frame on (advanceClips);
//   2. enter-frame listeners run in subscription order (runEnterFrame);
//   3. scripts of the frames entered in step 1 run (runFrameScripts);
//   4. disposed objects are released and the frame is handed to the after-tick hooks
//      (releaseDisposed, then rendering).
// Time is virtual: ticks / frame rate, so a run is the same whatever the wall clock does.
class Ticker {
public:
    Ticker(Stage& stage, int frameRate);

    void tick();
    void tick(int n) { for (int i = 0; i < n; ++i) tick(); }

    // Reads null once this ticker is gone (objects held past their context use it).
    Handle<Ticker> handle() const { return anchor_.handle(); }

    int frameRate() const { return fps_; }
    std::uint64_t tickCount() const { return ticks_; }
    double timeMs() const { return double(ticks_) * 1000.0 / fps_; }
    double timeSeconds() const { return double(ticks_) / fps_; }
    bool inTick() const { return inTick_; }
    // The virtual time the due timers last ran at (0 before the first tick).
    double timersRanMs() const { return timersRanMs_; }

    // Nesting pause: while paused, tick() does nothing.
    void pause() { ++paused_; }
    void resume() { if (paused_ > 0) --paused_; }
    bool paused() const { return paused_ > 0; }

    // Enter-frame listeners; `target` is the event's target and is kept alive while called.
    std::uint64_t addEnterFrame(EventDispatcher* target, Listener fn, ListenOptions opts = {});
    bool removeEnterFrame(std::uint64_t id);
    bool removeEnterFrame(const EventDispatcher* target, const std::string& key);
    bool hasEnterFrame(const EventDispatcher* target) const;

    // One-shot callbacks due at a time in ms; timers and intervals reschedule themselves.
    std::uint64_t addDue(double dueMs, std::function<void()> fn, EventDispatcher* owner = nullptr);
    void cancelDue(std::uint64_t id);

    // Off-stage roots whose clips advance as if on stage (a screen prepared behind a transition).
    void keepLive(DisplayObject* root);
    void dropLive(DisplayObject* root);

    // Clip hooks.
    void queueScript(Clip* clip, int frame, std::uint64_t serial);
    // Keeps a disposed object's memory until the end of the tick.
    void deferRelease(RefCounted* o);

    // Run at phase 0 before timers (input pumps) and after phase 4 (render, audio, trace).
    std::uint64_t addInputPump(std::function<void()> fn) { return pumps_.add(std::move(fn)); }
    std::uint64_t addAfterTick(std::function<void()> fn) { return after_.add(std::move(fn)); }
    void removeAfterTick(std::uint64_t id) { after_.remove(id); }
    void removeInputPump(std::uint64_t id) { pumps_.remove(id); }

    // Phases, public so that tests can pin their order.
    void dispatchInput();
    void runDueTimers();
    void advanceClips();
    void runEnterFrame();
    void runFrameScripts();
    void releaseDisposed();

private:
    struct EnterFrame {
        Listener fn;
        WeakRef<EventDispatcher> target;
        WeakRef<EventDispatcher> owner;
        bool hasOwner = false;
    };
    struct Due {
        std::uint64_t id;
        double dueMs;
        std::function<void()> fn;
        WeakRef<EventDispatcher> owner;
        bool hasOwner;
    };
    struct Script {
        WeakRef<Clip> clip;
        int frame;
        std::uint64_t serial;
    };
    void collectClips(DisplayObject* o, std::vector<Clip*>& out);

    Stage& stage_;
    int fps_;
    std::uint64_t ticks_ = 0;
    int paused_ = 0;
    bool inTick_ = false;
    double timersRanMs_ = 0;
    CallbackList<EnterFrame> enterFrame_;
    std::vector<Due> due_;
    std::uint64_t nextDue_ = 0;
    std::vector<Script> scripts_;
    std::vector<WeakRef<DisplayObject>> live_;
    // The clips of the live trees in tree order, as of the trees' epoch it was taken at.
    std::vector<Clip*> clips_;
    std::uint64_t clipsEpoch_ = 0;
    std::vector<Ref<RefCounted>> graveyard_;
    CallbackList<std::function<void()>> pumps_;
    CallbackList<std::function<void()>> after_;
    Anchor<Ticker> anchor_{this};  // last: handles read null while the rest is torn down
};

}  // namespace rt
