#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace rt {

enum class LogLevel { Debug, Info, Warning, Error };

// One line per call on stderr (or to a sink that tests install).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void write(LogLevel level, std::string_view line);
    static void info(std::string_view line) { write(LogLevel::Info, line); }
    static void warn(std::string_view line) { write(LogLevel::Warning, line); }
    static void error(std::string_view line) { write(LogLevel::Error, line); }
    static void debug(std::string_view line) { write(LogLevel::Debug, line); }
    // Returns the previous sink; an empty sink restores stderr.
    static Sink setSink(Sink sink);
    static void setMinLevel(LogLevel level);
};

}  // namespace rt
