/*
 * Turns a screen's runtime type into a readable class name and writes it to the trace when tracing
 * is on.
 */
#include "root/ScreenTrace.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "runtime/core/Trace.h"

std::string screenClassName(const rt::DisplayObject& screen) {
    const char* mangled = typeid(screen).name();
    int status = 0;
    // The demangler hands back a malloc'ed buffer, so std::free has to release it.
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      &std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    // The class as the code names it, without its namespaces.
    const auto cut = name.rfind("::");
    // a::b::Menu gives Menu; a name without "::" is returned whole.
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

void traceScreenMade(const rt::DisplayObject& screen) {
    if (rt::Trace::enabled()) rt::Trace::event("screen", "made " + screenClassName(screen));
}

void traceScreenRemoved(const rt::DisplayObject& screen) {
    if (rt::Trace::enabled()) rt::Trace::event("screen", "removed " + screenClassName(screen));
}
