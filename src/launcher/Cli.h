#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Settings.h"

namespace launcher {

struct Options {
    rt::Settings settings;
    std::optional<std::uint64_t> frames;  // stop after this many ticks
    std::string scriptPath;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;
    bool ok() const { return error.empty(); }
};

ParseResult parseArgs(const std::vector<std::string>& args);
std::string usage();

}  // namespace launcher
