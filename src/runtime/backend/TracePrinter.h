#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace rt {

class Context;

// While it lives, prints the run's trace lines to `out` as "tick N <category> <text>": the
// trace events, store flushes and, at each sounds() call, the mixer's new log entries. N is
// what `tick` returns when the line is printed.
class TracePrinter {
public:
    TracePrinter(Context& ctx, std::FILE* out, std::function<std::uint64_t()> tick);
    ~TracePrinter();
    TracePrinter(const TracePrinter&) = delete;
    TracePrinter& operator=(const TracePrinter&) = delete;

    // The sounds played, stopped and changed since the last call (once a tick).
    void sounds();

private:
    Context& ctx_;
    std::FILE* out_;
    std::function<std::uint64_t()> tick_;
    std::size_t soundLogSeen_ = 0;
};

}  // namespace rt
