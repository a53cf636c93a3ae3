#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace rt {

// Lines worth checking in scripted runs: state changes, screens, sounds, store flushes.
// Silent unless a sink is installed (the launcher's --trace does).
class Trace {
public:
    using Sink = std::function<void(std::string_view category, std::string_view text)>;
    static void setSink(Sink sink);
    static bool enabled();
    static void event(std::string_view category, std::string_view text);
};

}  // namespace rt
