#include "runtime/time/Interval.h"

#include <memory>
#include <unordered_map>

#include "runtime/core/Log.h"
#include "runtime/time/Timer.h"

namespace rt {

namespace {
// Id lookup only: each timer is held by the ticker while it runs, so an entry expires
// with its run (or its context) and nothing here keeps a timer alive. Ids are never
// reused, so a stale id cannot clear a later interval.
struct Registry {
    std::uint64_t lastId = 0;
    std::unordered_map<std::uint64_t, WeakRef<Timer>> timers;
};

Registry& registry() {
    static Registry r;
    return r;
}

std::uint64_t schedule(std::function<void()> fn, double ms, int repeatCount, EventDispatcher* owner) {
    if (!fn) {
        Log::warn("setInterval/setTimeout: empty callback ignored");
        return 0;
    }
    auto timer = make<Timer>(ms, repeatCount, owner);
    timer->addEventListener(TimerEvent::TIMER,
                            [f = std::make_shared<std::function<void()>>(std::move(fn))](Event&) { (*f)(); });
    timer->start();
    auto& r = registry();
    std::erase_if(r.timers, [](const auto& entry) { return entry.second.expired(); });
    r.timers.emplace(++r.lastId, WeakRef<Timer>(timer));
    return r.lastId;
}
}  // namespace

std::uint64_t setInterval(std::function<void()> fn, double ms, EventDispatcher* owner) {
    return schedule(std::move(fn), ms, 0, owner);
}

std::uint64_t setTimeout(std::function<void()> fn, double ms, EventDispatcher* owner) {
    return schedule(std::move(fn), ms, 1, owner);
}

void clearInterval(std::uint64_t id) {
    auto& r = registry();
    auto it = r.timers.find(id);
    if (it == r.timers.end()) return;
    Ref<Timer> timer = it->second.lock();
    r.timers.erase(it);
    if (timer) timer->stop();
}

void clearTimeout(std::uint64_t id) { clearInterval(id); }

}  // namespace rt
