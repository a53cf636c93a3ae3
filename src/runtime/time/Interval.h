#pragma once
#include <cstdint>
#include <functional>

namespace rt {

class EventDispatcher;

// Calls fn every `ms` of the ticker's virtual clock until cleared, with a Timer's due
// order, catch-up and owner rules. Returns an id unique for the process; 0 for an
// empty fn.
std::uint64_t setInterval(std::function<void()> fn, double ms, EventDispatcher* owner = nullptr);
// Safe with unknown, finished or already cleared ids, and from inside fn.
void clearInterval(std::uint64_t id);

// Calls fn once after `ms`; ids are shared with the intervals.
std::uint64_t setTimeout(std::function<void()> fn, double ms, EventDispatcher* owner = nullptr);
void clearTimeout(std::uint64_t id);

}  // namespace rt
