#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Log.h"

namespace testing_support {

// Collects log lines (every line, those of one level, or of one level and above) for the life
// of the object, then restores the previous sink.
class LogCapture {
public:
    enum class Match { Exactly, AndAbove };
    explicit LogCapture(std::optional<rt::LogLevel> level = std::nullopt, Match match = Match::Exactly) {
        previous_ = rt::Log::setSink([this, level, match](rt::LogLevel l, std::string_view line) {
            if (!level || l == *level || (match == Match::AndAbove && l > *level)) lines.emplace_back(line);
        });
    }
    ~LogCapture() { rt::Log::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How many lines read exactly `text`.
    int count(std::string_view text) const {
        int n = 0;
        for (const auto& l : lines) n += l == text;
        return n;
    }

    std::vector<std::string> lines;

private:
    rt::Log::Sink previous_;
};

// The warnings only.
class WarningCapture : public LogCapture {
public:
    WarningCapture() : LogCapture(rt::LogLevel::Warning) {}
};

// The warnings and the errors.
class ProblemCapture : public LogCapture {
public:
    ProblemCapture() : LogCapture(rt::LogLevel::Warning, Match::AndAbove) {}
};

// The errors only.
class ErrorCapture : public LogCapture {
public:
    ErrorCapture() : LogCapture(rt::LogLevel::Error) {}
};

}  // namespace testing_support
