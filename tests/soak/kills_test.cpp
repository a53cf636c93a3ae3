// A child plays into steps and finishes them and is killed with SIGKILL, at random moments and
// right after a root-store flush (between the files of one step's end). After each kill the
// next start loads every store, nothing completed before the kill is lost and no star counts
// twice.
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
#include "runtime/backend/headless/Script.h"
#include "runtime/core/Log.h"
#include "runtime/store/LocalStore.h"
#include "shell/RootStatics.h"
#include "shell/Yoppa.h"
#include "steps/framework/LevelTable.h"
#include "support/Driver.h"
#include "support/Process.h"
#include "support/StoreChecks.h"
#include "support/TempDir.h"

namespace {

using testing_support::Progress;

// Through the preloader, the intro and the first-run question into the selection; then picks
// letters and presses "Done!" over and over (taps on what is not on show do nothing).
std::string playingScript(std::uint64_t ticks) {
    std::ostringstream s;
    s << "at 200 tap bar.bar.start2\nat 230 tap skipBtn\nat 300 tap skipBtn\nat 360 tap BtnPlay\n"
         "at 440 tap btnOption3\n";
    const char* letters[] = {"btn_A", "btn_B", "btn_C", "btn_D"};
    int pick = 0;
    for (std::uint64_t t = 470; t + 1 < ticks; t += 12) {
        if ((t / 12) % 25 == 0) s << "at " << t << " tap " << letters[pick++ % 4] << "\n";
        else s << "at " << t << " tap btnDone\n";
    }
    return s.str();
}

// Whether the first file's counts lie ahead of its flags: a kill landed between the files.
bool countsAheadOfFlags(const Progress& p) {
    for (int l = 0; l < 26; ++l)
        if (p.stars[static_cast<std::size_t>(l)] > p.countedStars(l)) return true;
    return false;
}

// The child: the whole game in this process's fork, every level a stand-in step with a
// "Done!" button. With selfKillAfter > 0 it kills itself right after that many root-store
// flushes (the first file of a step's end); otherwise its parent kills it at some moment.
[[noreturn]] void playInChild(const std::string& data, const std::string& script, std::uint64_t seed,
                              std::uint64_t ticks, int selfKillAfter) {
    for (int level = 1; level <= kLevelCount; ++level) LevelRegistry::set(level, {});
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
    d.runner().run(rt::loadScript(script), ticks);
    _exit(0);
}

TEST(Kills, NothingCompletedIsLostAndNoStarCountsTwice) {
    const std::uint64_t kills = testing_support::envNumber("LF_SOAK_KILLS", 12);
    const std::uint64_t ticks = 4000;
    testing_support::TempDir temp;
    const std::string data = temp.path() + "/data", scriptPath = temp.path() + "/play.txt";
    std::ofstream(scriptPath) << playingScript(ticks);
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
        if (pid == 0) playInChild(data, scriptPath, k + 1, ticks, selfKillAfter);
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
