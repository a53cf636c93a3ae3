/*
 * Filters log lines by a minimum level and sends the rest to one process-wide sink, or to stderr
 * while none is set.
 */
#include "runtime/core/Log.h"

#include <cstdio>

namespace rt {

namespace {
Log::Sink g_sink;
LogLevel g_min = LogLevel::Info;
const char* tag(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}
}  // namespace

void Log::write(LogLevel level, std::string_view line) {
    if (level < g_min) return;
    if (g_sink) {
        g_sink(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", tag(level), static_cast<int>(line.size()), line.data());
}

// Returns the previous sink so that a caller can put it back later; an empty sink switches output
// back to stderr.
Log::Sink Log::setSink(Sink sink) {
    Sink old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}

void Log::setMinLevel(LogLevel level) { g_min = level; }

}  // namespace rt
