#include "runtime/time/Ticker.h"

#include <algorithm>

#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"

namespace rt {

namespace {
// Under the stage or under an off-stage root kept live.
bool inLiveTree(DisplayObject& o, const Stage& stage, const std::vector<WeakRef<DisplayObject>>& live) {
    DisplayObject* top = o.root();
    return top == &stage || std::any_of(live.begin(), live.end(), [&](auto& w) { return w.get() == top; });
}
// An enter-frame entry whose target or owner has ended.
template <class Payload>
bool ended(const Payload& p) {
    auto* t = p.target.get();
    return !t || t->isDisposed() || ownerGone(p.owner, p.hasOwner);
}
}  // namespace

Ticker::Ticker(Stage& stage, int frameRate) : stage_(stage), fps_(frameRate > 0 ? frameRate : 24) {}

void Ticker::tick() {
    if (paused_ > 0 || inTick_) return;
    inTick_ = true;
    ++ticks_;
    dispatchInput();
    runDueTimers();
    advanceClips();
    runEnterFrame();
    runFrameScripts();
    releaseDisposed();
    inTick_ = false;
    after_.forEach([](auto& e) { e.payload(); });
}

void Ticker::dispatchInput() {
    pumps_.forEach([](auto& e) { e.payload(); });
}

void Ticker::runDueTimers() {
    const double now = timeMs();
    timersRanMs_ = now;
    // Callbacks may schedule more; those due now run too (a timer behind catches up),
    // bounded so that a zero delay cannot spin.
    for (int guard = 0; guard < 10000; ++guard) {
        auto it = std::min_element(due_.begin(), due_.end(), [](const Due& a, const Due& b) {
            return a.dueMs < b.dueMs || (a.dueMs == b.dueMs && a.id < b.id);
        });
        if (it == due_.end() || it->dueMs > now) return;
        Due d = std::move(*it);
        due_.erase(it);
        if (ownerGone(d.owner, d.hasOwner)) continue;
        Ref<EventDispatcher> keep(d.owner.get());
        d.fn();
    }
}

void Ticker::collectClips(DisplayObject* o, std::vector<Clip*>& out) {
    auto* k = objectAs<Container>(o);
    if (!k) return;
    // A one-frame clip never advances (a stopped one may be started by an earlier advance).
    if (auto* c = objectAs<Clip>(o); c && c->totalFrames() > 1) out.push_back(c);
    for (auto& child : k->children()) collectClips(child.get(), out);
}

void Ticker::advanceClips() {
    if (std::erase_if(live_, [](const WeakRef<DisplayObject>& w) { return !w || w->isDisposed(); }) > 0) clipsEpoch_ = 0;
    // Every change to a tree, and every container freed, moves the epoch: while it stands,
    // the clips found last time are the ones a walk would find, in the same order, and alive.
    if (clipsEpoch_ != displayTreesEpoch()) {
        clips_.clear();
        collectClips(&stage_, clips_);
        for (auto& root : live_) {
            DisplayObject* r = root.get();
            if (r && !r->stage() && !r->parent()) collectClips(r, clips_);
        }
        clipsEpoch_ = displayTreesEpoch();
    }
    // Held while advancing: an advance may take others off and free them.
    std::vector<Ref<Clip>> clips;
    clips.reserve(clips_.size());
    for (Clip* c : clips_) clips.emplace_back(c);
    for (auto& c : clips) {
        if (c->isDisposed() || c->bornTick() >= ticks_) continue;
        // A clip taken out of every live tree by an earlier advance this tick stays put.
        if (inLiveTree(*c, stage_, live_)) c->advance();
    }
}

void Ticker::runEnterFrame() {
    enterFrame_.forEach([](auto& e) {
        auto& p = e.payload;
        if (ended(p)) {
            e.removed = true;
            return;
        }
        Ref<EventDispatcher> target = p.target.lock();
        Ref<EventDispatcher> owner = p.owner.lock();
        Event ev(events::ENTER_FRAME);
        Listener fn = p.fn;
        ev.target_ = ev.currentTarget_ = target.get();
        fn(ev);
    });
}

void Ticker::runFrameScripts() {
    // Scripts may queue more (a clip made by a script); run until none is left.
    for (std::size_t i = 0; i < scripts_.size(); ++i) {
        Script s = scripts_[i];
        Ref<Clip> c = s.clip.lock();
        if (!c) continue;
        // A frame entered by the advance (serial > 0) runs its script only while the clip is live;
        // a new clip's frame-1 script runs wherever the clip is.
        if (s.serial != 0 && !inLiveTree(*c, stage_, live_)) continue;
        c->runQueuedScript(s.frame, s.serial);
    }
    scripts_.clear();
}

void Ticker::releaseDisposed() {
    // Releasing may dispose more (destructors do not, but be safe).
    while (!graveyard_.empty()) {
        auto g = std::move(graveyard_);
        graveyard_.clear();
    }
}

std::uint64_t Ticker::addEnterFrame(EventDispatcher* target, Listener fn, ListenOptions opts) {
    std::string key;
    if (!opts.key.empty()) key = std::to_string(reinterpret_cast<std::uintptr_t>(target)) + ":" + opts.key;
    EnterFrame ef{std::move(fn), WeakRef<EventDispatcher>(target), WeakRef<EventDispatcher>(opts.owner),
                  opts.owner != nullptr};
    // The key is built from the target's address, which a new object may reuse.
    return enterFrame_.add(std::move(ef), opts.priority, std::move(key),
                           [](const auto& e) { return ended(e.payload); });
}

bool Ticker::removeEnterFrame(std::uint64_t id) { return enterFrame_.remove(id); }

bool Ticker::removeEnterFrame(const EventDispatcher* target, const std::string& key) {
    return enterFrame_.removeKey(std::to_string(reinterpret_cast<std::uintptr_t>(target)) + ":" + key);
}

bool Ticker::hasEnterFrame(const EventDispatcher* target) const {
    return enterFrame_.any([&](const auto& e) { return e.payload.target.get() == target && !ended(e.payload); });
}

std::uint64_t Ticker::addDue(double dueMs, std::function<void()> fn, EventDispatcher* owner) {
    due_.push_back(Due{++nextDue_, dueMs, std::move(fn), WeakRef<EventDispatcher>(owner), owner != nullptr});
    return nextDue_;
}

void Ticker::cancelDue(std::uint64_t id) {
    std::erase_if(due_, [id](const Due& d) { return d.id == id; });
}

void Ticker::keepLive(DisplayObject* root) {
    if (!root) return;
    for (auto& w : live_)
        if (w.get() == root) return;
    live_.emplace_back(root);
    clipsEpoch_ = 0;
}

void Ticker::dropLive(DisplayObject* root) {
    std::erase_if(live_, [root](const WeakRef<DisplayObject>& w) { return !w || w.get() == root; });
    clipsEpoch_ = 0;
}

void Ticker::queueScript(Clip* clip, int frame, std::uint64_t serial) {
    scripts_.push_back(Script{WeakRef<Clip>(clip), frame, serial});
}

void Ticker::deferRelease(RefCounted* o) { graveyard_.emplace_back(o); }

}  // namespace rt
