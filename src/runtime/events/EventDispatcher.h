#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "runtime/core/CallbackList.h"
#include "runtime/core/Ref.h"
#include "runtime/events/Event.h"

namespace rt {

class EventDispatcher;

using Listener = std::function<void(Event&)>;

struct ListenOptions {
    int priority = 0;
    // Identity of the listener: adding the same key for a type twice is a no-op, and
    // removeEventListener(type, key) removes it.
    std::string key{};
    // When set, the listener is dropped once the owner is disposed or gone; the
    // owner is kept alive while the listener runs.
    EventDispatcher* owner = nullptr;
};

// Handle of one registration; cancel() is safe after the dispatcher is gone.
class Subscription {
public:
    Subscription() = default;
    Subscription(EventDispatcher* d, std::string type, std::uint64_t id);
    void cancel();
    bool active() const;
    std::uint64_t id() const { return id_; }

private:
    WeakRef<EventDispatcher> dispatcher_;
    std::string type_;
    std::uint64_t id_ = 0;
};

class EventDispatcher : public RefCounted {
public:
    EventDispatcher() = default;

    virtual Subscription addEventListener(std::string_view type, Listener fn, ListenOptions opts = {});
    virtual bool removeEventListener(std::string_view type, const std::string& key);
    virtual bool removeEventListener(std::string_view type, std::uint64_t id);
    virtual bool hasEventListener(std::string_view type) const;
    void removeAllListeners();

    // Dispatches on this object only (display objects override to bubble).
    virtual bool dispatchEvent(Event& e);

    // Disposed objects and everything they own are silent for good.
    virtual bool isDisposed() const { return false; }

protected:
    ~EventDispatcher() override;
    // Calls this object's listeners for e (e's currentTarget is set by the caller).
    void invokeListeners(Event& e);

private:
    struct Payload {
        Listener fn;
        WeakRef<EventDispatcher> owner;
        bool hasOwner = false;
    };
    using List = CallbackList<Payload>;
    List* listFor(std::string_view type, bool create);
    const List* listFor(std::string_view type) const;
    struct Slot {
        std::string type;
        List list;
    };
    std::vector<std::unique_ptr<Slot>> slots_;
};

// True when a listener owned by `owner` must no longer run.
inline bool ownerGone(const WeakRef<EventDispatcher>& owner, bool hasOwner) {
    if (!hasOwner) return false;
    auto* o = owner.get();
    return !o || o->isDisposed();
}

}  // namespace rt
