/*
 * Turns a seeded random generator into at most one script line per tick. Two counters carry state
 * between calls: a drag or a spell without focus that has begun is played to its end before
 * anything new is drawn. Named targets come from a walk over the stage at that moment, so the same
 * seed repeats a run only if the program behaves the same.
 */
#include "support/Monkey.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "runtime/backend/headless/HeadlessRunner.h"
#include "runtime/core/Context.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"

namespace testing_support {

namespace {

// Names a script can reach: instance paths start with a letter or '_'.
bool scriptable(const std::string& name) {
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; });
}

}  // namespace

void namedOnShow(const rt::DisplayObject& o, std::vector<std::string>& out) {
    // A hidden or fully transparent object ends the walk here, so its children are left out even
    // if they are visible themselves.
    if (!o.visible || o.alpha <= 0) return;
    if (scriptable(o.name)) out.push_back(o.name);
    if (auto* c = dynamic_cast<const rt::Container*>(&o))
        for (const auto& child : c->children()) namedOnShow(*child, out);
}

std::string Monkey::point() {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f %.0f", uniform(0, 800), uniform(0, 480));
    return buf;
}

std::string Monkey::named() {
    std::vector<std::string> names;
    namedOnShow(ctx_.stage(), names);
    // With no name to choose, a random point is used; the range 0 to size minus 1 would otherwise
    // wrap around.
    if (names.empty()) return point();
    return names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(rng_)];
}

std::vector<std::string> Monkey::nextInputs() {
    if (dragLeft_ > 0) {
        --dragLeft_;
        return {std::string(dragLeft_ ? "move " : "release ") + (chance(0.3) ? named() : point())};
    }
    if (inactiveLeft_ > 0 && --inactiveLeft_ == 0) return {"activate"};
    if (inactiveLeft_ > 0) return {};
    // A child answers the exit question with no; every other input stays random.
    if (runner_.find("dialog")) return chance(0.2) ? std::vector<std::string>{"tap noBtn"} : std::vector<std::string>{};
    if (!chance(0.35)) return {};
    const double r = uniform(0, 1);
    if (r < 0.35) return {"tap " + point()};
    if (r < 0.65) return {"tap " + named()};
    if (r < 0.77) {
        // Gives 2 to 6 further ticks. A value of 3 makes two moves and then the release.
        dragLeft_ = 1 + static_cast<int>(uniform(1, 6));
        return {"press " + (chance(0.5) ? named() : point())};
    }
    if (r < 0.85) return {chance(0.5) ? "swipe left" : "swipe right"};
    if (r < 0.92) return {"back"};
    // Gives 1 to 30. A value of 3 means two silent ticks, then activate on the third.
    inactiveLeft_ = 1 + static_cast<int>(uniform(0, 30));
    return {"deactivate"};
}

}  // namespace testing_support
