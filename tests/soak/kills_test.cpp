// A child plays into steps and finishes them and is killed with SIGKILL, at random moments and
// right after a root-store flush (between the files of one step's end). The letters and the
// steps it starts come from its seed. After each kill the next start loads every store,
// nothing completed before the kill is lost, no star counts twice and no step is played
// without its star.
#include <gtest/gtest.h>
#include <signal.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "progress/GameData.h"
#include "progress/StarData.h"
#include "runtime/core/Log.h"
#include "runtime/store/LocalStore.h"
#include "root/RootStatics.h"
#include "shell/Yoppa.h"
#include "support/Driver.h"
#include "support/Process.h"
#include "support/StoreChecks.h"
#include "support/TempDir.h"
#include "support/StandInSteps.h"

namespace {

using testing_support::Progress;

// Whether the first file's counts lie ahead of its flags: a kill landed between the files.
bool countsAheadOfFlags(const Progress& p) {
    for (int l = 0; l < 26; ++l)
        if (p.stars[static_cast<std::size_t>(l)] > p.countedStars(l)) return true;
    return false;
}

// The child: the whole game in this process's fork, every level a stand-in step with a
// "Done!" button. Through the preloader, the intro and the first-run question it starts a
// letter at a step drawn from its seed, presses "Done!" over and over, and after a while goes
// back to the selection for the next draw. With selfKillAfter > 0 it kills itself right after
// that many root-store flushes; otherwise its parent kills it at some moment.
[[noreturn]] void playInChild(const std::string& data, std::uint64_t seed, std::uint64_t ticks, int selfKillAfter) {
    testing_support::useStandInSteps();
    resetGameStatics();
    testing_support::Driver::Options o;
    o.seed = seed;
    o.dataDir = data;
    testing_support::Driver d(o);
    int rootFlushes = 0;
    d.ctx().stores().setFlushObserver([&](const rt::LocalStore& s) {
        if (s.name() == "eachgamedata" && ++rootFlushes == selfKillAfter) raise(SIGKILL);
    });
    rt::Log::setMinLevel(rt::LogLevel::Error);
    std::uint64_t t = 0;
    auto tick = [&](std::uint64_t n) {
        d.tick(static_cast<int>(n));
        t += n;
    };
    for (const auto& [at, path] : {std::pair{200, "bar.bar.start2"}, {230, "skipBtn"}, {300, "skipBtn"}, {360, "BtnPlay"}}) {
        tick(static_cast<std::uint64_t>(at - 1) - t);
        d.tap(path);
    }
    tick(80);
    d.tap("btnOption3");
    tick(30);
    Yoppa* root = dynamic_cast<Yoppa*>(d.find("Yoppa"));
    std::mt19937_64 rng(seed);
    while (root && t < ticks) {
        const int letter = std::uniform_int_distribution<int>(0, 25)(rng);
        const int step = std::uniform_int_distribution<int>(1, 10)(rng);
        if (root->GameState == "selection" && !Yoppa::S.transitionIsPlaying) {
            Yoppa::S.PHASE_OF_GAME = Yoppa::S.ACTUAL_PHASE_OF_GAME = std::string(3, char('a' + letter));
            Yoppa::S.currentLevel = step;
            root->startLevel();
        }
        for (int i = 0; i < 25 && t < ticks; ++i) {
            d.tap("btnDone");
            tick(12);
        }
        d.back();
        tick(60);
        if (root->GameState != "selection") {
            d.back();
            tick(60);
        }
    }
    _exit(0);
}

TEST(Kills, NothingCompletedIsLostAndNoStarCountsTwice) {
    const std::uint64_t kills = testing_support::envNumber("LF_SOAK_KILLS", 12);
    const std::uint64_t ticks = 4000;
    testing_support::TempDir temp;
    const std::string data = temp.path() + "/data";
    // The next start reaches the root, which loads every store and writes them back.
    const std::string checkPath = temp.path() + "/check.txt";
    std::ofstream(checkPath) << "at 200 tap bar.bar.start2\nat 230 tap skipBtn\nat 300 tap skipBtn\n";
    const std::string exe = testing_support::gameExecutable();

    // Long forms may run several of these side by side, each with its own LF_SOAK_KILL_SEED.
    std::mt19937_64 rng(testing_support::envNumber("LF_SOAK_KILL_SEED", 20261227));
    int between = 0, killed = 0, starsSeen = 0;
    for (std::uint64_t k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        const bool afterFlush = k % 2 == 1;
        const int selfKillAfter = afterFlush ? std::uniform_int_distribution<int>(2, 12)(rng) : 0;
        const auto delay = std::chrono::milliseconds(std::uniform_int_distribution<int>(200, 4000)(rng));
        std::fflush(nullptr);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) playInChild(data, k + 1, ticks, selfKillAfter);
        if (!afterFlush) {
            std::this_thread::sleep_for(delay);
            kill(pid, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++killed;
        else ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

        // What the kill left on disk: the next start may add to it, never take from it.
        std::vector<std::string> problems;
        const Progress left = testing_support::readProgress(data, problems);
        between += countsAheadOfFlags(left);

        const auto check = testing_support::runProcess({exe, "--headless", "--data-dir", data, "--script", checkPath}, 300);
        ASSERT_EQ(check.exitCode, 0) << check.err;
        for (const auto& p : testing_support::folderProblems(data)) problems.push_back(p);
        const Progress now = testing_support::readProgress(data, problems);
        for (int l = 0; l < 26; ++l) {
            for (int step = 0; step < 10; ++step) {
                const auto i = static_cast<std::size_t>(l), s = static_cast<std::size_t>(step);
                if (left.starFlags[i][s] == "true" && now.starFlags[i][s] != "true")
                    problems.push_back("star flag lost: letter " + std::to_string(l) + " step " + std::to_string(step + 1));
                if (left.played[i][s] == "true" && now.played[i][s] != "true")
                    problems.push_back("played flag lost: letter " + std::to_string(l) + " step " + std::to_string(step + 1));
                if (now.played[i][s] == "true" && now.starFlags[i][s] != "true")
                    problems.push_back("played without its star: letter " + std::to_string(l) + " step " + std::to_string(step + 1));
            }
            if (now.stars[static_cast<std::size_t>(l)] < left.countedStars(l)) problems.push_back("star count lowered");
        }
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        starsSeen = 0;
        for (int l = 0; l < 26; ++l) starsSeen += now.stars[static_cast<std::size_t>(l)];
    }
    std::printf("%d of %llu runs killed, %d kills between a step's files, %d stars at the end\n", killed,
                static_cast<unsigned long long>(kills), between, starsSeen);
    EXPECT_GT(killed, 0);
    EXPECT_GT(starsSeen, 0) << "the child never finished a step";
}

}  // namespace
