#pragma once
// A re-entrancy-safe list of callbacks, used by event dispatch, enter-frame
// handlers, tweens and timers alike. During a pass, an entry added first runs on
// the next pass and an entry removed is not called again, even later in the pass.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rt {

template <class Payload>
class CallbackList {
public:
    struct Entry {
        std::uint64_t id = 0;
        int priority = 0;
        std::string key;  // optional identity: adding the same key twice is a no-op
        Payload payload;
        bool removed = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    // Higher priority runs first; equal priorities run in the order added.
    // Returns 0 when an entry with the same non-empty key is already present.
    std::uint64_t add(Payload payload, int priority = 0, std::string key = {}) {
        if (!key.empty() && find(key)) return 0;
        auto e = std::make_shared<Entry>();
        e->id = ++nextId_;
        e->priority = priority;
        e->key = std::move(key);
        e->payload = std::move(payload);
        auto it = entries_.end();
        while (it != entries_.begin() && (*(it - 1))->priority < priority) --it;
        entries_.insert(it, std::move(e));
        return nextId_;
    }

    // As add, but an entry with the same key for which stale(entry) holds (its owner or
    // target has ended) is dropped first instead of blocking the key until the next pass.
    template <class Stale>
    std::uint64_t add(Payload payload, int priority, std::string key, Stale stale) {
        if (!key.empty()) removeIf([&](const Entry& e) { return e.key == key && stale(e); });
        return add(std::move(payload), priority, std::move(key));
    }

    bool remove(std::uint64_t id) {
        return removeIf([id](const Entry& e) { return e.id == id; }) > 0;
    }
    bool removeKey(const std::string& key) {
        return removeIf([&key](const Entry& e) { return e.key == key; }) > 0;
    }
    template <class Pred>
    int removeIf(Pred pred) {
        int n = 0;
        for (auto& e : entries_)
            if (!e->removed && pred(*e)) {
                e->removed = true;
                ++n;
            }
        if (n && passDepth_ == 0) purge();
        return n;
    }
    void clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    Entry* find(const std::string& key) const {
        for (auto& e : entries_)
            if (!e->removed && e->key == key) return e.get();
        return nullptr;
    }
    template <class Pred>
    bool any(Pred pred) const {
        for (auto& e : entries_)
            if (!e->removed && pred(*e)) return true;
        return false;
    }
    bool empty() const {
        for (auto& e : entries_)
            if (!e->removed) return false;
        return true;
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (auto& e : entries_) n += e->removed ? 0 : 1;
        return n;
    }

    // Calls fn(entry) for each entry present when the pass began and not removed since.
    template <class Fn>
    void forEach(Fn&& fn) {
        std::vector<EntryPtr> snapshot = entries_;
        ++passDepth_;
        for (auto& e : snapshot) {
            if (e->removed) continue;
            fn(*e);
        }
        if (--passDepth_ == 0) purge();
    }

private:
    void purge() {
        std::erase_if(entries_, [](const EntryPtr& e) { return e->removed; });
    }
    std::vector<EntryPtr> entries_;
    std::uint64_t nextId_ = 0;
    int passDepth_ = 0;
};

}  // namespace rt
