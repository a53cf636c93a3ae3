#include "root/ScreenTrace.h"

#include <string>

#include "runtime/core/Trace.h"

void traceScreenMade(std::string_view name) {
    if (rt::Trace::enabled()) rt::Trace::event("screen", "made " + std::string(name));
}

void traceScreenRemoved(std::string_view name) {
    if (rt::Trace::enabled()) rt::Trace::event("screen", "removed " + std::string(name));
}
