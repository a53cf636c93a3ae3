#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Settings.h"

namespace launcher {

// Exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;        // a store could not be written, a shot not saved, no window
inline constexpr int kExitUsage = 2;         // a bad command line or script
inline constexpr int kExitFolderInUse = 3;   // another copy has the data folder
inline constexpr int kExitBadFolder = 4;     // the data folder is not a folder, or its lock not a plain file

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
