// The monkey steered into every screen: prepared stores and scripted inputs by instance name
// take the game into a step, the reward, the showcase, a toy scene, the boat, a mini-game or
// the parents' area; random input plays there, then the back key must lead out. Afterwards
// the stores load and agree, no star or gift held before was lost (a parents' reset
// excepted), every played step has its star and no looping sound outlived its screen. Every
// input is written as a script line, so a failing run replays with the executable.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "rewards/GiftTable.h"
#include "runtime/core/Log.h"
#include "runtime/display/Clip.h"
#include "runtime/events/PointerInput.h"
#include "runtime/system/App.h"
#include "runtime/system/StageDialog.h"
#include "root/RootStatics.h"
#include "shell/Screens.h"
#include "shell/Yoppa.h"
#include "support/Driver.h"
#include "support/Monkey.h"
#include "support/Process.h"
#include "support/StoreChecks.h"
#include "support/TraceChecks.h"

namespace {

using testing_support::Driver;
using testing_support::envNumber;

enum class Where { Step, Reward, Showcase, Toy, Boat, MiniGame, Parents };

struct Target {
    Where where;
    int n = 0;  // the step (1..10) or the mini-game's level (11..19)
    std::string name() const {
        switch (where) {
            case Where::Step: return "step" + std::to_string(n);
            case Where::Reward: return "reward";
            case Where::Showcase: return "showcase";
            case Where::Toy: return "toy";
            case Where::Boat: return "boat";
            case Where::MiniGame: return "minigame" + std::to_string(n);
            case Where::Parents: return "parents";
        }
        return {};
    }
};

struct Case {
    Target target;
    std::uint64_t seed;
};

// The gift (1..26) that opens mini-game `level`.
int giftOf(int level) {
    for (int g = 1; g <= gifts::kCount; ++g)
        if (gifts::kGifts[static_cast<std::size_t>(g - 1)].level == level) return g;
    return 0;
}

// A child of four who has finished every letter but L (stars, flags and gifts), and has
// played L's steps before `step`.
struct Prepared {
    nlohmann::json root, stars, played;
    void write(const std::string& dir) const {
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/eachgamedata.json") << root.dump(1);
        std::ofstream(dir + "/starinfodata.json") << stars.dump(1);
        std::ofstream(dir + "/levelinfogamedata.json") << played.dump(1);
    }
};

Prepared prepare(int letter, int step) {
    Prepared p;
    p.root = {{"age", "fourTOfive"}, {"firstTime", true}};
    for (int l = 0; l < 26; ++l) {
        const std::string lower(1, char('a' + l)), upper(1, char('A' + l));
        const bool done = l != letter;
        const int stars = done ? 10 : step - 1;
        p.root["star" + upper] = stars;
        p.root["level" + upper] = 1;
        p.root["gift" + std::to_string(l + 1)] = done;
        p.root["achievement" + upper] = done;
        p.root[lower + "NumberOfGift"] = done ? 2 : 0;
        for (int s = 1; s <= 10; ++s) {
            const std::string k = lower + "_" + std::to_string(s);
            p.stars[k + "s"] = s <= stars ? "true" : "false";
            p.played[k + "played"] = !done && s < step ? "true" : "false";
        }
    }
    return p;
}

class SteeredRun {
public:
    SteeredRun(std::uint64_t seed, const std::string& dataDir, std::ostream& script) : script_(script) {
        resetGameStatics();
        Driver::Options o;
        o.seed = seed;
        o.dataDir = dataDir;
        driver_ = std::make_unique<Driver>(o);
        driver_->ctx().setDialog(std::make_unique<rt::StageDialog>(driver_->ctx()));
        trace_ = std::tmpfile();
        driver_->runner().traceTo(trace_);
        monkey_ = std::make_unique<testing_support::Monkey>(seed, driver_->ctx(), driver_->runner());
    }
    ~SteeredRun() {
        driver_.reset();
        if (trace_) std::fclose(trace_);
    }

    Yoppa* root() { return dynamic_cast<Yoppa*>(driver_->find("Yoppa")); }
    std::string state() {
        Yoppa* r = root();
        return r ? r->GameState : std::string();
    }
    bool exited() { return driver_->ctx().app().exitRequested(); }

    // One script line, taken on the next tick.
    void input(const std::string& line) {
        const std::string at = "at " + std::to_string(driver_->runner().step() + 1) + " ";
        script_ << at << line << "\n";
        auto parsed = rt::parseScript(at + line);
        ASSERT_TRUE(parsed.ok()) << line << ": " << parsed.error;
        for (const auto& a : parsed.actions) pending_.push_back(a);
    }
    void tick() {
        const std::uint64_t next = driver_->runner().step() + 1;
        while (!pending_.empty() && pending_.front().tick <= next) {
            driver_->runner().perform(pending_.front());
            pending_.pop_front();
        }
        Yoppa* r = root();
        if (r && r->gameResetInfo && r->gameResetInfo->stage()) resetTicks_.insert(next);
        driver_->runner().tick();
    }
    template <class Pred>
    bool tickUntil(Pred pred, int limit) {
        for (int i = 0; i < limit && !pred() && !exited(); ++i) tick();
        return pred();
    }
    // Whether a tap at the object's path lands inside the stage.
    bool reachable(const std::string& path) {
        auto p = driver_->runner().pointOn(driver_->find(path));
        return p && p->x >= 0 && p->x < 800 && p->y >= 0 && p->y < 480;
    }

    // ---- The ways in

    // The preloader, the intro, the root's intro, up to the welcome taking taps.
    bool toWelcome() {
        if (!tickUntil([&] {
                auto* bar = dynamic_cast<rt::Clip*>(driver_->find("bar.bar"));
                return bar && driver_->find("bar.bar.start2") && !bar->isPlaying();
            }, 400))
            return false;
        input("tap bar.bar.start2");
        if (!tickUntil([&] { return driver_->find("skipBtn") != nullptr; }, 100)) return false;
        input("tap skipBtn");
        if (!tickUntil([&] { return root() && root()->skipBtn && root()->skipBtn->stage(); }, 300)) return false;
        input("tap skipBtn");
        return welcomeReady();
    }
    bool welcomeReady() {
        // An exit question left open is answered with no.
        if (driver_->find("noBtn")) {
            input("tap noBtn");
            tick(5);
        }
        return tickUntil([&] {
            return root() && root()->welcome && root()->welcome->stage() && !root()->welcome->isTransPlaying &&
                   Yoppa::S.canClk && !driver_->find("noBtn");
        }, 200);
    }
    // From the welcome into step `step` (0: the one the letter resumes at) of letter `letter`,
    // turning the selection's pages.
    bool toStep(int letter, int step) {
        input("tap BtnPlay");
        const std::string tile = "btn_" + std::string(1, char('A' + letter));
        for (int page = 0; page < 6; ++page) {
            if (!tickUntil([&] { return root()->selection && root()->selection->canClick; }, 200)) return false;
            tick(10);
            if (reachable(tile)) break;
            input("tap btnNext");
            tick(2);
        }
        input("tap " + tile);
        return tickUntil([&] {
            return state() == "game" && root()->container && root()->container->step() &&
                   (step == 0 || Yoppa::S.currentLevel == step);
        }, 300);
    }
    // Step 10 played to its end by tapping every balloon in turn.
    bool toReward(int letter) {
        if (!toStep(letter, 10)) return false;
        for (int i = 0; i < 4000 && state() != "reward" && !exited(); ++i) {
            if (i % 4 == 0) input("tap balloon" + std::to_string(i / 4 % 4));
            tick();
        }
        return state() == "reward";
    }
    // The showcase over step 1, through the step's panel.
    bool toShowcase(int letter) {
        if (!toStep(letter, 0)) return false;
        tick(80);
        for (int i = 0; i < 10 && state() != "achievements"; ++i) {
            input("tap pannelBtn");
            tick(25);
            input("tap achievementsBtn");
            tick(25);
        }
        return tickUntil([&] { return root()->achievements && root()->achievements->stage(); }, 60);
    }
    // A gift of the showcase, the shelf dragged until it is in reach.
    bool openGift(int letter, int gift, const char* opens) {
        if (!toShowcase(letter)) return false;
        tick(40);
        const std::string name = "giftMC" + std::to_string(gift);
        // A press on a gift opens it: the shelf is dragged by a post between two cubbies, and
        // held still before the release, so that it does not fling on.
        for (int i = 0; i < 40 && driver_->find(name) && !reachable(name); ++i) {
            const rt::Rect at = driver_->find(name)->getBounds(nullptr);
            const int step = at.x + at.width / 2 > 400 ? -1 : 1;
            // The post farthest back, for the longest drag.
            std::optional<rt::Point> post;
            for (int g = 1; g <= gifts::kCount; ++g) {
                const std::string other = "giftMC" + std::to_string(g);
                if (!reachable(other)) continue;
                const rt::Rect b = driver_->find(other)->getBounds(nullptr);
                const double x = step < 0 ? b.x + b.width + 3 : b.x - 3;
                if (x < 20 || x > 780) continue;
                if (!post || (step < 0 ? x > post->x : x < post->x)) post = rt::Point{x, b.y + b.height / 2};
            }
            if (!post) break;
            std::ostringstream drag;
            drag << "drag";
            const double length = step < 0 ? post->x - 20 : 780 - post->x;
            for (int k = 0; k <= 6; ++k) drag << " " << post->x + step * length * k / 6 << " " << post->y;
            for (int k = 0; k < 3; ++k) drag << " " << post->x + step * length << " " << post->y;
            input(drag.str());
            tick(25);
        }
        input("tap " + name);
        return tickUntil([&] { return state() == opens; }, 200);
    }
    // The parents' gate answered with the count it asks for.
    bool toParents() {
        input("tap BtnParents");
        if (!tickUntil([&] { return root()->parentPopup && root()->parentPopup->stage(); }, 60)) return false;
        tick(10);
        const int asked = root()->parentPopup->totalPopupCntr;
        for (int k = 0; k < asked; ++k) {
            input("tap hitMC");
            tick(3);
        }
        return tickUntil([&] { return state() == "parents"; }, 100);
    }

    // ---- Play and leave

    // Random input for `ticks` ticks; returns the ticks played.
    std::uint64_t play(std::uint64_t ticks) {
        std::uint64_t t = 0;
        for (; t < ticks && !exited(); ++t) {
            for (const std::string& line : monkey_->nextInputs()) {
                input(line);
                ++inputs_;
            }
            tick();
        }
        // A finger still down is lifted, and a child who left the game comes back to it.
        if (driver_->ctx().pointer().isDown()) {
            const rt::Point at = driver_->ctx().pointer().position();
            input("release " + std::to_string(at.x) + " " + std::to_string(at.y));
            tick();
        }
        if (!driver_->ctx().app().active()) {
            input("activate");
            tick();
        }
        return t;
    }
    // The back key, once every 30 ticks, until the welcome; false when it does not get there.
    bool backOut(int presses) {
        auto out = [&] { return exited() || state() == "menu"; };
        for (int i = 0; i < presses && !out(); ++i) {
            // The exit question, or the reset question, is answered with no first.
            if (driver_->find("noBtn")) input("tap noBtn");
            else input("back");
            tickUntil(out, 30);
        }
        return out();
    }
    void tick(int n) {
        for (int i = 0; i < n && !exited(); ++i) tick();
    }

    std::string traceText() {
        std::fflush(trace_);
        std::rewind(trace_);
        std::string text;
        char buf[65536];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, trace_)) > 0;) text.append(buf, n);
        return text;
    }
    void finish() {
        if (!exited()) driver_->ctx().app().exit(0);
        // What the program does at exit: every store on disk.
        driver_->ctx().stores().flushAll();
    }
    const std::set<std::uint64_t>& resetTicks() const { return resetTicks_; }
    std::uint64_t inputs() const { return inputs_; }
    std::uint64_t ticks() { return driver_->runner().step(); }

private:
    std::ostream& script_;
    std::unique_ptr<Driver> driver_;
    std::unique_ptr<testing_support::Monkey> monkey_;
    std::FILE* trace_ = nullptr;
    std::deque<rt::ScriptAction> pending_;
    std::set<std::uint64_t> resetTicks_;
    std::uint64_t inputs_ = 0;
};

// Star flags and gifts that the flushes took from true, outside the ticks of a reset.
std::vector<std::string> lostProgress(const Prepared& before, const std::vector<testing_support::TraceLine>& trace,
                                      const std::set<std::uint64_t>& resetTicks) {
    std::map<std::string, std::string> held;  // "store key" -> its JSON text
    for (const auto& [k, v] : before.stars.items()) held["starinfodata " + k] = v.dump();
    for (const auto& [k, v] : before.root.items())
        if (k.rfind("gift", 0) == 0) held["eachgamedata " + k] = v.dump();
    std::vector<std::string> lost;
    for (const auto& l : trace) {
        if (l.category != "store" || l.text.rfind("wrote ", 0) != 0) continue;
        std::istringstream words(l.text.substr(6));
        std::string store, key, value;
        words >> store >> key >> value;
        const bool tracked = (store == "starinfodata" && key.size() > 2 && key.back() == 's') ||
                             (store == "eachgamedata" && key.rfind("gift", 0) == 0);
        if (!tracked) continue;
        std::string& was = held[store + " " + key];
        const bool wasHeld = was == "true" || was == "\"true\"";
        if (wasHeld && value != was && !resetTicks.contains(l.tick) && lost.size() < 10)
            lost.push_back("tick " + std::to_string(l.tick) + ": " + store + " " + key + " " + was + " -> " + value);
        was = value;
    }
    return lost;
}

std::vector<std::string> playedWithoutStar(const testing_support::Progress& p) {
    std::vector<std::string> out;
    for (std::size_t l = 0; l < 26; ++l)
        for (std::size_t s = 0; s < 10; ++s)
            if (p.played[l][s] == "true" && p.starFlags[l][s] != "true")
                out.push_back(std::string(1, char('A' + l)) + " step " + std::to_string(s + 1) + " played without its star");
    return out;
}

class SteeredMonkey : public ::testing::TestWithParam<Case> {};

TEST_P(SteeredMonkey, PlaysThereAndLeavesWithProgressWhole) {
    const Case c = GetParam();
    const std::uint64_t ticks = envNumber("LF_STEERED_TICKS", 2000);
    // Each case its own seed, for the game and the monkey.
    const std::uint64_t seed = c.seed * 1000 + static_cast<std::uint64_t>(c.target.where) * 20 +
                               static_cast<std::uint64_t>(c.target.n);
    std::mt19937_64 draw(seed);
    // The letter played, and for a toy scene which toy; both from the seed.
    const int letter = std::uniform_int_distribution<int>(0, 25)(draw);
    std::vector<int> toys;
    for (int g = 1; g <= gifts::kCount; ++g)
        if (gifts::kGifts[static_cast<std::size_t>(g - 1)].opens == gifts::Opens::Toy && g - 1 != letter) toys.push_back(g);
    const int toy = toys[std::uniform_int_distribution<std::size_t>(0, toys.size() - 1)(draw)];
    int gift = c.target.where == Where::Boat ? 3 : c.target.where == Where::Toy ? toy : giftOf(c.target.n);
    // The gift opened is one the child holds: another letter's.
    int played = letter;
    if (gift - 1 == letter) played = (letter + 1) % 26;
    const int step = c.target.where == Where::Step ? c.target.n : c.target.where == Where::Reward ? 10 : 1;

    testing_support::TempDir temp;
    const std::string data = temp.path() + "/data";
    const Prepared before = prepare(played, step);
    before.write(data);
    const std::string scriptPath =
        std::filesystem::absolute("steered-" + c.target.name() + "-seed" + std::to_string(c.seed) + ".txt").string();
    // The prepared stores stay beside the replay script when the run fails.
    const std::string storesPath = scriptPath.substr(0, scriptPath.size() - 4) + "-stores";
    before.write(storesPath);

    std::vector<std::string> problems;
    std::string traceText;
    std::set<std::uint64_t> resetTicks;
    std::uint64_t inputs = 0, ran = 0, visits = 0;
    constexpr std::uint64_t kRound = 1000;
    {
        rt::Log::setMinLevel(rt::LogLevel::Warning);
        std::ofstream script(scriptPath);
        SteeredRun run(seed, data, script);
        auto steer = [&] {
            switch (c.target.where) {
                case Where::Step: return run.toStep(played, step);
                case Where::Reward: return run.toReward(played);
                case Where::Showcase: return run.toShowcase(played);
                case Where::Toy: return run.openGift(played, gift, "activity");
                case Where::Boat: return run.openGift(played, gift, "water");
                case Where::MiniGame: return run.openGift(played, gift, "miniGames");
                case Where::Parents: return run.toParents();
            }
            return false;
        };
        bool there = run.toWelcome() && steer();
        if (!there) problems.push_back("never got to " + c.target.name() + " (state " + run.state() + ")");
        // Rounds of random play; after each the back key leads out and the steering goes in
        // again (where the progress made since still leads there).
        for (std::uint64_t left = ticks; there && left > 0 && !run.exited();) {
            ++visits;
            left -= run.play(std::min<std::uint64_t>(left, kRound));
            if (!run.backOut(40)) {
                problems.push_back("the back key did not lead out (state " + run.state() + ")");
                break;
            }
            there = left > 0 && !run.exited() && run.welcomeReady() && steer();
        }
        run.finish();
        traceText = run.traceText();
        resetTicks = run.resetTicks();
        inputs = run.inputs();
        ran = run.ticks();
        rt::Log::setMinLevel(rt::LogLevel::Info);
    }
    const auto trace = testing_support::traceLines(traceText);
    if (std::getenv("LF_STEERED_DUMP")) std::ofstream(scriptPath + ".trace") << traceText;
    for (const auto& p : testing_support::folderProblems(data)) problems.push_back(p);
    for (const auto& p : lostProgress(before, trace, resetTicks)) problems.push_back(p);
    std::vector<std::string> readProblems;
    for (const auto& p : playedWithoutStar(testing_support::readProgress(data, readProblems))) problems.push_back(p);
    for (const auto& p : readProblems) problems.push_back(p);
    for (const auto& p : testing_support::loopsOutlivingScreens(trace)) problems.push_back(p);
    EXPECT_TRUE(problems.empty()) << c.target.name() << " seed " << c.seed << ", replay: cp -r " << storesPath
                                  << " DIR && " << testing_support::gameExecutable() << " --headless --seed " << seed
                                  << " --data-dir DIR --frames " << ran << " --script " << scriptPath << "\n"
                                  << ::testing::PrintToString(problems);
    if (problems.empty() && !HasFailure() && !std::getenv("LF_STEERED_DUMP")) {
        std::filesystem::remove(scriptPath);
        std::filesystem::remove_all(storesPath);
    }
    std::printf("%s seed %llu: %llu visits, %llu inputs over %llu ticks\n", c.target.name().c_str(),
                static_cast<unsigned long long>(c.seed), static_cast<unsigned long long>(visits),
                static_cast<unsigned long long>(inputs), static_cast<unsigned long long>(ran));
}

std::vector<Case> cases() {
    std::vector<Target> targets;
    for (int s = 1; s <= 10; ++s) targets.push_back({Where::Step, s});
    for (Where w : {Where::Reward, Where::Showcase, Where::Toy, Where::Boat, Where::Parents}) targets.push_back({w});
    for (int level = 11; level <= 19; ++level) targets.push_back({Where::MiniGame, level});
    const std::uint64_t seeds = envNumber("LF_STEERED_SEEDS", 1);
    std::vector<Case> out;
    for (std::uint64_t s = 1; s <= seeds; ++s)
        for (const Target& t : targets) out.push_back({t, s});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, SteeredMonkey, ::testing::ValuesIn(cases()), [](const auto& info) {
    return info.param.target.name() + "_seed" + std::to_string(info.param.seed);
});

}  // namespace
