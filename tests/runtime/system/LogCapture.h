#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Log.h"

// Collects log lines for the life of the object, then restores the previous sink.
struct LogCapture {
    std::vector<std::string> lines;
    rt::Log::Sink previous;
    LogCapture() {
        previous = rt::Log::setSink([this](rt::LogLevel, std::string_view l) { lines.emplace_back(l); });
    }
    ~LogCapture() { rt::Log::setSink(std::move(previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
};
