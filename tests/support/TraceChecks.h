#pragma once
// Reading a run's --trace lines ("tick N category text"): the screens, the sounds and what
// each store flush wrote.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct TraceLine {
    std::uint64_t tick = 0;
    std::string category, text;
};

// The trace lines among a run's output lines, in order; other lines are skipped.
std::vector<TraceLine> traceLines(const std::string& output);

// Looping sound effects (the sound table's loops, not the music) still sounding once the
// tick that removed their screen is over: "tick N: LaughSound outlives YPStep1". A loop's
// screen is the newest one on show when it started.
std::vector<std::string> loopsOutlivingScreens(const std::vector<TraceLine>& trace);

// The stores' files as the run's flushes wrote them, from "store wrote" and "store erased"
// lines. Values read as their JSON text: true, 3, "true", null.
class WrittenStores {
public:
    // Applies one line; other lines change nothing.
    void apply(const TraceLine& line);
    std::optional<std::string> value(const std::string& store, const std::string& key) const;

private:
    std::map<std::string, std::map<std::string, std::string>> stores_;
};

}  // namespace testing_support
