/*
 * Turns the text of a headless script into input actions ordered by tick. The parser splits each
 * line into words, picks the verb's form by word and word count, and stores one ScriptAction per
 * line; loading a file only adds the bounded read in front of it. limitScript runs on the finished
 * result, once the number of frames is known. Failures travel as data: a bad line or a late tick
 * sets the error and empties the actions, so a script is either whole or has nothing to run.
 */
#include "runtime/backend/headless/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <string_view>

#include "runtime/core/Files.h"

namespace rt {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Succeeds only when the whole word is the number: "12x" reads 12 but stops at the x and is
// refused. A value too large for T fails as well, and so does "-1" for an unsigned tick.
template <class T>
bool number(const std::string& s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Dot-separated instance names, each starting with a letter or '_' (so a number is no path).
bool isPath(const std::string& s) {
    std::size_t start = 0;
    for (;;) {
        // find gives npos after the last dot; min turns that into the end of the string, which
        // closes the last name and ends the loop below.
        const std::size_t dot = std::min(s.find('.', start), s.size());
        const std::string_view name = std::string_view(s).substr(start, dot - start);
        // An empty name has no front to read, so '.' stands in and fails the test. This refuses
        // "", "a..b" and "a." alike.
        const auto c = static_cast<unsigned char>(name.empty() ? '.' : name.front());
        if (!std::isalpha(c) && c != '_') return false;
        if (!std::all_of(name.begin(), name.end(), [](char ch) {
                return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-';
            }))
            return false;
        if (dot == s.size()) return true;
        start = dot + 1;
    }
}

// The pointer verbs: each takes a layout point or the instance path of an object on show.
struct PointerVerb {
    std::string_view name;
    ScriptAction::Kind atPoint, atPath;
};
constexpr PointerVerb kPointerVerbs[] = {
    {"tap", ScriptAction::Kind::TapPoint, ScriptAction::Kind::TapPath},
    {"press", ScriptAction::Kind::Press, ScriptAction::Kind::PressPath},
    {"move", ScriptAction::Kind::Move, ScriptAction::Kind::MovePath},
    {"release", ScriptAction::Kind::Release, ScriptAction::Kind::ReleasePath},
};

// The result points into the constant table and stays valid; null sends the parser on to the verbs
// that are not pointer input.
const PointerVerb* pointerVerb(std::string_view verb) {
    for (const auto& v : kPointerVerbs)
        if (v.name == verb) return &v;
    return nullptr;
}

}  // namespace

ScriptParse parseScript(const std::string& text) {
    ScriptParse result;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    // Captures n by reference, so the message names the line being read. Parsing stops at the
    // first bad line, and the actions gathered before it are dropped.
    auto fail = [&](const std::string& why) {
        result.error = "line " + std::to_string(n) + ": " + why;
        result.actions.clear();
        return result;
    };
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so numbers match the file.
        ++n;
        // Cuts at the first '#' even inside a word: "shot a#b.png" is left with the file name "a"
        // and is refused.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        auto w = words(line);
        if (w.empty()) continue;
        if (w.size() < 3 || w[0] != "at") return fail("expected 'at TICK ACTION ...'");
        ScriptAction a;
        a.line = n;
        if (!number(w[1], a.tick) || a.tick == 0 || a.tick > kMaxRunTicks)
            return fail("TICK must be a whole number from 1 to " + std::to_string(kMaxRunTicks) + ", got '" + w[1] + "'");
        const std::string& verb = w[2];
        auto needPoint = [&]() -> bool {
            double x, y;
            if (w.size() != 5 || !number(w[3], x) || !number(w[4], y)) return false;
            a.point = {x, y};
            return true;
        };
        if (const PointerVerb* pv = pointerVerb(verb)) {
            // Four words mean a path, five a point: "at 5 tap 10 20" taps (10, 20), while "at 5
            // tap 10" is tried as a path and refused for its leading digit.
            if (w.size() == 4) {
                if (!isPath(w[3]))
                    return fail("bad instance path '" + w[3] + "' (names start with a letter or '_'; a point is X Y)");
                a.kind = pv->atPath;
                a.text = w[3];
            } else if (needPoint()) {
                a.kind = pv->atPoint;
            } else {
                return fail(verb + " takes X Y or a dot-separated instance path");
            }
        } else if (verb == "swipe") {
            if (w.size() != 4 || (w[3] != "left" && w[3] != "right")) return fail("swipe takes left or right");
            a.kind = w[3] == "left" ? ScriptAction::Kind::SwipeLeft : ScriptAction::Kind::SwipeRight;
        } else if (verb == "back" || verb == "deactivate" || verb == "activate") {
            if (w.size() != 3) return fail(verb + " takes no arguments");
            a.kind = verb == "back" ? ScriptAction::Kind::Back
                     : verb == "deactivate" ? ScriptAction::Kind::Deactivate
                                            : ScriptAction::Kind::Activate;
        } else if (verb == "shot") {
            if (w.size() != 4) return fail("shot takes a file name");
            const std::string& f = w[3];
            // The length test comes first: it keeps the subtraction from wrapping on short names
            // and refuses a bare ".png".
            if (f.size() < 5 || f.substr(f.size() - 4) != ".png") return fail("shot file must end in .png");
            a.kind = ScriptAction::Kind::Shot;
            a.text = f;
        } else {
            return fail("unknown action '" + verb + "'");
        }
        result.actions.push_back(std::move(a));
    }
    // Lines may come in any tick order. Stability keeps those of one tick as written, so a press
    // followed by a release stays that way round.
    std::stable_sort(result.actions.begin(), result.actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.tick < b.tick; });
    return result;
}

ScriptParse loadScript(const std::string& path) {
    constexpr std::size_t kMaxScriptBytes = std::size_t(64) << 20;
    auto read = files::readRegular(path, kMaxScriptBytes);
    if (read.status != files::ReadResult::Status::Ok) {
        ScriptParse r;
        r.error = "cannot read the script: " + (read.status == files::ReadResult::Status::Absent ? "no such file" : read.why);
        return r;
    }
    return parseScript(read.text);
}

// The actions are sorted, so the line reported is the one with the earliest tick past the limit.
// With 100 frames, tick 100 passes and 101 fails. A script that already failed to parse has no
// actions and keeps its first error.
void limitScript(ScriptParse& script, std::uint64_t frames) {
    for (const ScriptAction& a : script.actions) {
        if (a.tick <= frames) continue;
        script.error = "line " + std::to_string(a.line) + ": tick " + std::to_string(a.tick) + " lies past --frames " +
                       std::to_string(frames);
        script.actions.clear();
        return;
    }
}

}  // namespace rt
