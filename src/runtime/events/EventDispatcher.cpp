/*
 * Keeps one listener list per event type and runs the matching list when an event is dispatched.
 * Adding a listener creates its list on demand and returns a Subscription, which refers to the
 * dispatcher weakly and removes its entry by id. Dispatching sets the event's target and current
 * target, runs the list and returns false when the default was prevented. Listeners whose owner is
 * gone or disposed are marked removed instead of being run.
 */
#include "runtime/events/EventDispatcher.h"

#include "runtime/display/DisplayObject.h"

namespace rt {

DisplayObject* Event::targetObject() const { return dynamic_cast<DisplayObject*>(target_); }

std::string Event::targetName() const {
    auto* o = targetObject();
    return o ? o->name : std::string();
}

Subscription::Subscription(EventDispatcher* d, std::string type, std::uint64_t id)
    : dispatcher_(d), type_(std::move(type)), id_(id) {}

void Subscription::cancel() {
    if (auto* d = dispatcher_.get()) d->removeEventListener(type_, id_);
    dispatcher_.reset();
    id_ = 0;
}

bool Subscription::active() const { return id_ != 0 && dispatcher_.get() != nullptr; }

EventDispatcher::~EventDispatcher() = default;

EventDispatcher::List* EventDispatcher::listFor(std::string_view type, bool create) {
    for (auto& s : slots_)
        if (s->type == type) return &s->list;
    if (!create) return nullptr;
    // Slots live on the heap so that a List pointer held by a running invokeListeners() stays
    // valid when a listener registers a new type and slots_ reallocates.
    slots_.push_back(std::make_unique<Slot>());
    slots_.back()->type = std::string(type);
    return &slots_.back()->list;
}

const EventDispatcher::List* EventDispatcher::listFor(std::string_view type) const {
    for (auto& s : slots_)
        if (s->type == type) return &s->list;
    return nullptr;
}

Subscription EventDispatcher::addEventListener(std::string_view type, Listener fn, ListenOptions opts) {
    if (isDisposed()) return {};
    // hasOwner is stored apart because an empty weak reference alone cannot tell a listener
    // without an owner from one whose owner has died.
    Payload p{std::move(fn), WeakRef<EventDispatcher>(opts.owner), opts.owner != nullptr};
    auto id = listFor(type, true)->add(std::move(p), opts.priority, opts.key, [](const auto& e) {
        return ownerGone(e.payload.owner, e.payload.hasOwner);
    });
    if (id == 0) return {};
    return Subscription(this, std::string(type), id);
}

bool EventDispatcher::removeEventListener(std::string_view type, const std::string& key) {
    auto* l = listFor(type, false);
    return l && l->removeKey(key);
}

bool EventDispatcher::removeEventListener(std::string_view type, std::uint64_t id) {
    auto* l = listFor(type, false);
    return l && l->remove(id);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    auto* l = listFor(type);
    return l && l->any([](const auto& e) { return !ownerGone(e.payload.owner, e.payload.hasOwner); });
}

void EventDispatcher::removeAllListeners() {
    for (auto& s : slots_) s->list.clear();
}

void EventDispatcher::invokeListeners(Event& e) {
    if (isDisposed()) return;
    auto* l = listFor(e.type(), false);
    if (!l) return;
    // Holds the dispatcher, and with it the list being walked, in case a listener drops the last
    // outside reference.
    Ref<EventDispatcher> self(this);
    l->forEach([&](auto& entry) {
        // This return leaves the lambda, not the walk: later entries are still visited, and each
        // is turned away here.
        if (e.immediateStopped() || isDisposed()) return;
        if (ownerGone(entry.payload.owner, entry.payload.hasOwner)) {
            entry.removed = true;
            return;
        }
        Ref<EventDispatcher> keepOwner(entry.payload.owner.get());
        Listener fn = entry.payload.fn;  // the entry may be removed while it runs
        fn(e);
    });
}

bool EventDispatcher::dispatchEvent(Event& e) {
    e.target_ = this;
    e.currentTarget_ = this;
    invokeListeners(e);
    return !e.isDefaultPrevented();
}

}  // namespace rt
