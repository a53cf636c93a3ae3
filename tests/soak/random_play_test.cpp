// Random play through the real launcher and modules: seeded streams of taps anywhere and on
// named objects, drags, swipes, back keys and focus changes. Afterwards the stores load and
// agree, and no two music tracks (nor one twice) ever sounded at once. Every input is written
// as a script line, so a failing seed replays with the executable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "progress/GameData.h"
#include "progress/StarData.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/core/Log.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/system/App.h"
#include "runtime/system/StageDialog.h"
#include "root/RootStatics.h"
#include "shell/Yoppa.h"
#include "sound/SoundAssetTable.h"
#include "support/Driver.h"
#include "support/Monkey.h"
#include "support/Process.h"
#include "support/StoreChecks.h"

namespace {

using testing_support::Driver;

class RandomPlay {
public:
    RandomPlay(std::uint64_t seed, const std::string& dataDir) {
        resetGameStatics();
        Driver::Options o;
        o.seed = seed;
        o.dataDir = dataDir;
        driver_ = std::make_unique<Driver>(o);
        // As the executable has it, so that the script replays the same run.
        driver_->ctx().setDialog(std::make_unique<rt::StageDialog>(driver_->ctx()));
        for (const auto& row : musicAssetRows()) music_.insert(std::string(row.asset));
        monkey_ = std::make_unique<testing_support::Monkey>(seed, driver_->ctx(), driver_->runner());
    }

    // Plays `ticks` ticks; returns the problems seen.
    std::vector<std::string> play(std::uint64_t ticks, std::ostream& script) {
        std::vector<std::string> problems;
        auto& runner = driver_->runner();
        for (std::uint64_t t = 1; t <= ticks && !driver_->ctx().app().exitRequested(); ++t) {
            for (const std::string& line : monkey_->nextInputs()) {
                script << "at " << t << " " << line << "\n";
                auto parsed = rt::parseScript("at " + std::to_string(t) + " " + line);
                if (!parsed.ok()) {
                    problems.push_back("bad generated line: " + line);
                    return problems;
                }
                runner.perform(parsed.actions[0]);
                ++inputs_;
            }
            runner.tick();
            int tracks = 0;
            for (const auto& asset : driver_->ctx().mixer().playingAssets()) tracks += music_.contains(asset);
            if (tracks > 1 && problems.size() < 5)
                problems.push_back("tick " + std::to_string(t) + ": " + std::to_string(tracks) + " music channels sound");
        }
        if (!driver_->ctx().app().exitRequested()) driver_->ctx().app().exit(0);
        return problems;
    }
    std::uint64_t inputs() const { return inputs_; }

private:
    std::unique_ptr<Driver> driver_;
    std::unique_ptr<testing_support::Monkey> monkey_;
    std::set<std::string> music_;
    std::uint64_t inputs_ = 0;
};

class RandomPlayTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlayTest, StoresLoadAndAgreeAndMusicNeverDoubles) {
    // The long form sets LF_SOAK_TICKS.
    const std::uint64_t ticks = testing_support::envNumber("LF_SOAK_TICKS", 20000);
    const std::uint64_t seed = GetParam();
    testing_support::TempDir data;
    // The replay script stays in the test's working folder (the build tree) when the run fails.
    const std::string scriptPath =
        std::filesystem::absolute("random-play-seed-" + std::to_string(seed) + ".txt").string();
    std::printf("replay: %s --headless --seed %llu --data-dir EMPTY_FOLDER --frames %llu --script %s\n",
                testing_support::gameExecutable().c_str(), static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(ticks), scriptPath.c_str());
    std::fflush(stdout);
    std::vector<std::string> problems;
    std::uint64_t inputs = 0;
    {
        // Taps on names that are not on show are logged no-ops; only warnings matter here.
        rt::Log::setMinLevel(rt::LogLevel::Warning);
        std::ofstream script(scriptPath);
        RandomPlay play(seed, data.path());
        problems = play.play(ticks, script);
        inputs = play.inputs();
        rt::Log::setMinLevel(rt::LogLevel::Info);
    }
    for (const auto& p : testing_support::folderProblems(data.path(), false)) problems.push_back(p);
    EXPECT_GT(inputs, ticks / 10);
    EXPECT_TRUE(problems.empty()) << "seed " << seed << ", replay with the command above:\n"
                                  << ::testing::PrintToString(problems);
    if (problems.empty() && !HasFailure()) std::filesystem::remove(scriptPath);
    std::printf("seed %llu: %llu inputs over %llu ticks\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(inputs), static_cast<unsigned long long>(ticks));
}

std::vector<std::uint64_t> seeds() {
    const std::uint64_t n = testing_support::envNumber("LF_SOAK_SEEDS", 3);
    std::vector<std::uint64_t> out;
    for (std::uint64_t s = 1; s <= n; ++s) out.push_back(s * 7919);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, ::testing::ValuesIn(seeds()),
                         [](const auto& info) { return "seed" + std::to_string(info.param); });

}  // namespace
