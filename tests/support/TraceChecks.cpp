/*
 * Picks the trace lines out of a run's output and replays them in order against small models of
 * the run. One model follows the screens on show and the loops sounding, the other keeps the last
 * value flushed for each store key. Both depend on the order that traceLines preserves.
 */
#include "support/TraceChecks.h"

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "sound/SoundAssetTable.h"

namespace testing_support {

std::vector<TraceLine> traceLines(const std::string& output) {
    static const std::regex format(R"(tick (\d+) (\w+) (.*))");
    std::vector<TraceLine> out;
    std::istringstream in(output);
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_match(line, m, format)) out.push_back({std::stoull(m[1].str()), m[2].str(), m[3].str()});
    return out;
}

std::vector<std::string> loopsOutlivingScreens(const std::vector<TraceLine>& trace) {
    std::set<std::string> loops;
    for (const auto& row : soundAssetRows())
        if (row.loop) loops.insert(std::string(row.asset));
    std::vector<std::string> problems;
    std::vector<std::string> screens;           // on show, oldest first
    std::map<std::string, std::string> owner;   // sounding loop -> its screen
    std::vector<std::string> removedThisTick;
    std::uint64_t tick = 0;
    // Judged when the tick is over, not at the removal, because a stop later in the same tick
    // still counts as in time.
    auto endOfTick = [&] {
        for (auto it = owner.begin(); it != owner.end();) {
            if (std::find(removedThisTick.begin(), removedThisTick.end(), it->second) == removedThisTick.end()) {
                ++it;
                continue;
            }
            // Reported once, then no longer followed.
            problems.push_back("tick " + std::to_string(tick) + ": " + it->first + " outlives " + it->second);
            it = owner.erase(it);
        }
        removedThisTick.clear();
    };
    for (const TraceLine& l : trace) {
        if (l.tick != tick) {
            // Runs before tick moves on, so the message carries the tick of the removal.
            endOfTick();
            tick = l.tick;
        }
        if (l.category == "screen") {
            if (l.text.rfind("made ", 0) == 0) {
                screens.push_back(l.text.substr(5));
            } else if (l.text.rfind("removed ", 0) == 0) {
                const std::string s = l.text.substr(8);
                auto it = std::find(screens.rbegin(), screens.rend(), s);
                // A reverse iterator's base() lies one past its element, hence the next(). In A,
                // B, A the search from the back finds the last A, and index 2 is erased.
                if (it != screens.rend()) screens.erase(std::next(it).base());
                removedThisTick.push_back(s);
            }
        } else if (l.category == "sound") {
            std::istringstream words(l.text);
            std::string action, asset;
            words >> action >> asset;
            // Playing a loop that already sounds hands it to the newest screen.
            if (action == "stopall") owner.clear();
            else if (action == "stop") owner.erase(asset);
            else if (action == "play" && loops.contains(asset)) owner[asset] = screens.empty() ? std::string() : screens.back();
        }
    }
    // No later line closes the last tick, so it is closed here.
    endOfTick();
    return problems;
}

void WrittenStores::apply(const TraceLine& line) {
    if (line.category != "store") return;
    std::istringstream words(line.text);
    std::string verb, store, key;
    words >> verb >> store >> key;
    if (verb == "erased") {
        stores_[store].erase(key);
    } else if (verb == "wrote") {
        std::string value;
        std::getline(words, value);
        // getline leaves the space after the key in front of the value. Only that one is cut, so
        // spaces inside a value stay.
        stores_[store][key] = value.empty() ? value : value.substr(1);
    }
}

std::optional<std::string> WrittenStores::value(const std::string& store, const std::string& key) const {
    auto s = stores_.find(store);
    if (s == stores_.end()) return std::nullopt;
    auto v = s->second.find(key);
    if (v == s->second.end()) return std::nullopt;
    return v->second;
}

}  // namespace testing_support
