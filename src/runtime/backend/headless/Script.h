#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

// The longest headless run, in ticks (over a year of play at 24 a second); a TICK or a
// frame count above it is refused, so tick arithmetic never wraps.
inline constexpr std::uint64_t kMaxRunTicks = 1'000'000'000;

// A scripted input: "at TICK <action> ...", one a line; '#' starts a comment.
struct ScriptAction {
    enum class Kind {
        TapPoint, TapPath, Press, PressPath, Move, MovePath, Release, ReleasePath,
        SwipeLeft, SwipeRight, Back, Deactivate, Activate, Shot
    };
    std::uint64_t tick = 0;
    Kind kind = Kind::TapPoint;
    Point point;
    std::string text;  // path or file name
    int line = 0;
};

struct ScriptParse {
    std::vector<ScriptAction> actions;  // sorted by tick, stable
    std::string error;                  // "line N: ..." when the script is bad
    bool ok() const { return error.empty(); }
};

ScriptParse parseScript(const std::string& text);
// Reads a script that is a regular file (or a link to one) of at most 64 MiB, whole.
ScriptParse loadScript(const std::string& path);
// Makes a script bad when a line's TICK lies past the last of `frames` ticks.
void limitScript(ScriptParse& script, std::uint64_t frames);

}  // namespace rt
