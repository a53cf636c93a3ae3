/*
 * Hands each traced event to one process-wide sink, and drops it while none is set.
 */
#include "runtime/core/Trace.h"

namespace rt {

namespace {
Trace::Sink g_sink;
}

void Trace::setSink(Sink sink) { g_sink = std::move(sink); }
bool Trace::enabled() { return static_cast<bool>(g_sink); }
void Trace::event(std::string_view category, std::string_view text) {
    if (g_sink) g_sink(category, text);
}

}  // namespace rt
