// Kills at every store write: a child finishes a step, finishes step 10 and wins its gift,
// then resets all progress in the parents' area, and is killed with SIGKILL right before and
// right after each store rename of that road in turn. After each kill the real program
// starts again; no star or gift held before is lost (the reset excepted), every count equals
// its letter's star flags and no step is played without its star.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "progress/StarData.h"
#include "rewards/reward/RewardPlay.h"
#include "runtime/core/Log.h"
#include "root/RootStatics.h"
#include "shell/Yoppa.h"
#include "steps/framework/YPContainer.h"
#include "support/Driver.h"
#include "support/Process.h"
#include "support/StoreChecks.h"
#include "support/TempDir.h"
#include "support/StandInSteps.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::Progress;

// The road's letters: `letter` resumes at `step` (its earlier steps played with their stars),
// `ten` at step 10. The selection opens on their page, so every letter before it is full
// (ten stars, its gift won).
struct Road {
    int letter = 0, step = 1, ten = 1;
    int firstOnPage() const { return letter / 4 * 4; }
};

Road roadOf(std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    Road r;
    r.letter = std::uniform_int_distribution<int>(0, 25)(rng);
    r.step = std::uniform_int_distribution<int>(1, 9)(rng);
    const int page = r.firstOnPage(), onPage = std::min(4, 26 - page);
    r.ten = page + (r.letter - page + 1) % onPage;
    return r;
}

std::string lower(int l) { return std::string(1, char('a' + l)); }
std::string upper(int l) { return std::string(1, char('A' + l)); }

void writeJson(const fs::path& p, const json& j) { std::ofstream(p) << j.dump(); }

// The stores of an earlier run that the road starts from.
void prepare(const fs::path& data, const Road& r) {
    fs::create_directories(data);
    json root = json::object(), stars = json::object(), played = json::object();
    root["firstTime"] = true;
    root["age"] = "fourTOfive";
    for (int l = 0; l < 26; ++l) {
        const bool full = l < r.firstOnPage();
        const int held = full ? 10 : l == r.letter ? r.step - 1 : l == r.ten ? 9 : 0;
        root["star" + upper(l)] = held;
        root["level" + upper(l)] = l == r.letter ? r.step : l == r.ten ? 10 : 1;
        root["gift" + std::to_string(l + 1)] = full;
        root["achievement" + upper(l)] = full;
        for (int step = 1; step <= 10; ++step) {
            const std::string k = lower(l) + "_" + std::to_string(step);
            stars[k + "s"] = step <= held ? "true" : "false";
            played[k + "played"] = !full && step <= held ? "true" : "false";
        }
    }
    writeJson(data / "eachgamedata.json", root);
    writeJson(data / "starinfodata.json", stars);
    writeJson(data / "levelinfogamedata.json", played);
}

std::array<bool, 26> giftsOf(const fs::path& data) {
    std::array<bool, 26> gifts{};
    std::ifstream in(data / "eachgamedata.json");
    const json j = json::parse(in, nullptr, false);
    for (int g = 0; g < 26 && j.is_object(); ++g) gifts[g] = j.value("gift" + std::to_string(g + 1), false);
    return gifts;
}

// Taps `path` every few ticks until `done` holds; false after `limit` ticks.
template <class Done>
bool tapUntil(testing_support::Driver& d, const std::string& path, Done done, int limit = 1500) {
    for (int t = 0; t < limit && !done(); ++t) {
        if (t % 8 == 0 && d.find(path)) d.tap(path);
        d.tick();
    }
    return done();
}

enum class Part { StepEnd, StepTen, Reset };
constexpr Part kParts[] = {Part::StepEnd, Part::StepTen, Part::Reset};
const char* nameOf(Part p) { return p == Part::StepEnd ? "a step's end" : p == Part::StepTen ? "step 10 and its reward" : "the reset"; }

// One part of the road in this process's fork, from the prepared stores, every step a
// stand-in with its "Done!" button. With LF_TEST_KILL_AT_RENAME set it ends at that rename;
// the dry run writes the renames before and after the part's own writes instead.
[[noreturn]] void playRoad(const std::string& data, const Road& r, Part part, const std::string& marksFile) {
    testing_support::useStandInSteps();
    resetGameStatics();
    testing_support::Driver::Options o;
    o.seed = 7;
    o.dataDir = data;
    testing_support::Driver d(o);
    int renames = 0;
    d.ctx().stores().setFlushObserver([&](const rt::LocalStore&) { ++renames; });
    rt::Log::setMinLevel(rt::LogLevel::Error);
    auto fail = [&](const char* where) {
        std::fprintf(stderr, "road stuck: %s\n", where);
        std::fflush(stderr);
        _exit(3);
    };
    // Through the preloader, the intro and its overlay onto the welcome.
    int ticks = 0;
    for (const auto& [at, path] : {std::pair{200, "bar.bar.start2"}, {230, "skipBtn"}, {300, "skipBtn"}}) {
        d.tick(at - 1 - ticks);
        d.tap(path);
        ticks = at - 1;
    }
    Yoppa* root = nullptr;
    d.tickUntil([&] { return (root = dynamic_cast<Yoppa*>(d.find("Yoppa"))) != nullptr; }, 600);
    if (!root) fail("no root");
    auto state = [&](const char* s) { return [root, s] { return root->GameState == s; }; };
    auto hosted = [&](int step) {
        return [root, step] {
            return root->container && root->container->step() && root->container->step()->name == "step" + std::to_string(step);
        };
    };
    int from = 0;
    switch (part) {
        case Part::StepEnd:
            if (!tapUntil(d, "BtnPlay", state("selection"))) fail("welcome");
            if (!tapUntil(d, "btn_" + upper(r.letter), hosted(r.step))) fail("letter pick");
            from = renames;
            // Step 9 leads to step 10.
            if (!tapUntil(d, "btnDone", hosted(r.step == 9 ? 10 : r.step + 1))) fail("step end");
            break;
        case Part::StepTen:
            if (!tapUntil(d, "BtnPlay", state("selection"))) fail("welcome");
            if (!tapUntil(d, "btn_" + upper(r.ten), hosted(10))) fail("pick of step 10");
            from = renames;
            if (!tapUntil(d, "btnDone", state("reward"))) fail("step 10");
            if (!reward_play::play(d.runner(), *root).reached) fail("reward");
            break;
        case Part::Reset: {
            if (!tapUntil(d, "BtnParents", state("parentPopup"))) fail("gate");
            const int asked = root->parentPopup->totalPopupCntr;
            for (int i = 0; i < asked; ++i) {
                d.tap("hitMC");
                d.tick(2);
            }
            if (!d.tickUntil(state("parents"), 300)) fail("parents' area");
            d.tick(30);
            if (!tapUntil(d, "gameResetBtn", state("resetPopup"))) fail("reset question");
            from = renames;
            d.tap("yesBtn");
            break;
        }
    }
    d.tick(30);
    if (!marksFile.empty()) std::ofstream(marksFile) << from << " " << renames << "\n";
    _exit(0);
}

int runRoad(const std::string& data, const Road& r, Part part, const std::string& kill, const std::string& marksFile) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (kill.empty()) unsetenv("LF_TEST_KILL_AT_RENAME");
        else setenv("LF_TEST_KILL_AT_RENAME", kill.c_str(), 1);
        playRoad(data, r, part, marksFile);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return status;
}

// What a part of the road leaves after a kill and a restart of the real program.
struct Check {
    Road road;
    Progress before;
    std::array<bool, 26> giftsBefore{};
    std::string exe, script;
};

std::vector<std::string> killAndRestart(const Check& c, const fs::path& data, Part part, const std::string& kill) {
    std::vector<std::string> problems;
    fs::remove_all(data);
    prepare(data, c.road);
    const int status = runRoad(data.string(), c.road, part, kill, "");
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) return {"not killed, status " + std::to_string(status)};
    const Progress left = testing_support::readProgress(data.string(), problems);
    const auto giftsLeft = giftsOf(data);
    const auto check = testing_support::runProcess(
        {c.exe, "--headless", "--data-dir", data.string(), "--script", c.script, "--frames", "240"}, 300);
    if (check.exitCode != 0) return {"the restart failed: " + check.err};
    for (const auto& p : testing_support::folderProblems(data.string())) problems.push_back(p);
    const Progress now = testing_support::readProgress(data.string(), problems);
    const auto giftsNow = giftsOf(data);
    const bool mayLose = part == Part::Reset;
    for (int l = 0; l < 26; ++l) {
        const auto i = static_cast<std::size_t>(l);
        const std::string letter = upper(l);
        for (int step = 1; step <= 10; ++step) {
            const auto s = static_cast<std::size_t>(step - 1);
            const std::string where = letter + " step " + std::to_string(step);
            if (now.played[i][s] == "true" && now.starFlags[i][s] != "true") problems.push_back("played without its star: " + where);
            if (left.starFlags[i][s] == "true" && now.starFlags[i][s] != "true") problems.push_back("star lost at the restart: " + where);
            if (!mayLose && c.before.starFlags[i][s] == "true" && now.starFlags[i][s] != "true")
                problems.push_back("star held before lost: " + where);
            // Only the reward screen starts a letter over, and only once its tenth star is kept.
            if (!mayLose && c.before.played[i][s] == "true" && now.played[i][s] != "true" && now.starFlags[i][9] != "true")
                problems.push_back("started over without the star of step 10: " + where);
        }
        if (giftsLeft[i] && !giftsNow[i]) problems.push_back("gift lost at the restart: " + letter);
        if (!mayLose && c.giftsBefore[i] && !giftsNow[i]) problems.push_back("gift held before lost: " + letter);
    }
    return problems;
}

TEST(StoreKills, NoKillAtAnyStoreWriteLosesOrDoublesAStarOrAGift) {
    const std::uint64_t seed = testing_support::envNumber("LF_STORE_KILL_SEED", 20261227);
    Check c;
    c.road = roadOf(seed);
    const Road& r = c.road;
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + upper(r.letter) + " at step " + std::to_string(r.step) +
                 ", " + upper(r.ten) + " at step 10");
    testing_support::TempDir temp;
    const fs::path data = fs::path(temp.path()) / "data";
    prepare(data, r);
    std::vector<std::string> problems;
    c.before = testing_support::readProgress(data.string(), problems);
    c.giftsBefore = giftsOf(data);
    c.script = temp.path() + "/check.txt";
    std::ofstream(c.script) << "at 200 tap bar.bar.start2\nat 230 tap skipBtn\n";
    c.exe = testing_support::gameExecutable();

    // Each part once without a kill, to count its renames; then a kill right before and
    // right after each of them.
    struct Kill {
        Part part;
        std::string at;  // LF_TEST_KILL_AT_RENAME
    };
    std::vector<Kill> kills;
    std::string counted;
    for (Part part : kParts) {
        SCOPED_TRACE(nameOf(part));
        fs::remove_all(data);
        prepare(data, r);
        const std::string marksFile = temp.path() + "/marks.txt";
        const int dry = runRoad(data.string(), r, part, "", marksFile);
        ASSERT_TRUE(WIFEXITED(dry) && WEXITSTATUS(dry) == 0) << "the road without a kill, status " << dry;
        int from = 0, to = 0;
        std::ifstream(marksFile) >> from >> to;
        ASSERT_GT(to, from) << "the part wrote nothing";
        if (part == Part::Reset) {
            EXPECT_EQ(testing_support::readProgress(data.string(), problems).countedStars(r.letter), 0) << "reset";
        }
        for (int at = from + 1; at <= to; ++at)
            for (const char* when : {"before", "after"}) kills.push_back({part, std::to_string(at) + ":" + when});
        counted += std::string(counted.empty() ? "" : ", ") + nameOf(part) + " " + std::to_string(to - from);
    }

    // A few at a time, each in a worker of its own with its own folder; a worker reports its
    // problems in a file.
    const auto jobs = static_cast<std::size_t>(std::max<std::uint64_t>(1, testing_support::envNumber("LF_STORE_KILL_JOBS", 4)));
    for (std::size_t first = 0; first < kills.size(); first += jobs) {
        std::vector<std::pair<pid_t, std::size_t>> workers;
        for (std::size_t k = first; k < std::min(kills.size(), first + jobs); ++k) {
            std::fflush(nullptr);
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                const fs::path own = fs::path(temp.path()) / ("run" + std::to_string(k));
                const auto found = killAndRestart(c, own / "data", kills[k].part, kills[k].at);
                {
                    std::ofstream out(own / "problems.txt");
                    for (const auto& p : found) out << p << "\n";
                }
                _exit(0);
            }
            workers.emplace_back(pid, k);
        }
        for (const auto& [pid, k] : workers) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            SCOPED_TRACE(std::string("killed in ") + nameOf(kills[k].part) + " at rename " + kills[k].at);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "worker status " << status;
            std::ifstream in(fs::path(temp.path()) / ("run" + std::to_string(k)) / "problems.txt");
            ASSERT_TRUE(in) << "the worker reported nothing";
            std::vector<std::string> found;
            for (std::string line; std::getline(in, line);) found.push_back(line);
            EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
        }
    }
    std::printf("%zu kills at the store renames of %s\n", kills.size(), counted.c_str());
}

}  // namespace
