// A child's road through one letter in the real program: the ten steps of A played to their
// ends by the script beside this test, the reward, the showcase, a toy scene, a mini-game and
// back to the selection; checked from the trace and the stores left on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/Process.h"
#include "support/StoreChecks.h"
#include "support/TempDir.h"
#include "support/TraceChecks.h"

namespace {

using testing_support::TraceLine;
using testing_support::WrittenStores;

// A child of four who finished B before: its ten stars and its gift (the candy toy).
void prepareStores(const std::string& dir) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/eachgamedata.json")
        << R"({"age": "fourTOfive", "firstTime": true, "starB": 10, "gift2": true, "achievementB": true, "bNumberOfGift": 2})";
    nlohmann::json stars;
    for (char l = 'a'; l <= 'z'; ++l)
        for (int step = 1; step <= 10; ++step) stars[std::string(1, l) + "_" + std::to_string(step) + "s"] = l == 'b' ? "true" : "false";
    std::ofstream(dir + "/starinfodata.json") << stars.dump();
}

std::string step(int n) { return "YPStep" + std::to_string(n); }
std::string key(int n, const char* what) { return "a_" + std::to_string(n) + what; }

// The first step of A a new start would resume at, from the played flags as written.
int resumeStep(const WrittenStores& w) {
    for (int n = 1; n <= 10; ++n)
        if (w.value("levelinfogamedata", key(n, "played")).value_or("\"false\"") == "\"false\"") return n;
    return 0;
}

}  // namespace

TEST(WholeLetter, TenStepsThenTheRewardTheShowcaseAToyAndAMiniGame) {
    testing_support::TempDir temp;
    const std::string data = temp.path() + "/data";
    prepareStores(data);
    const auto run = testing_support::runProcess(
        {testing_support::gameExecutable(), "--headless", "--seed", "7", "--trace", "--data-dir", data, "--frames",
         "6640", "--script", std::string(TEST_SOURCE_DIR) + "/tests/e2e/fixtures/whole_letter.txt"},
        600);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<TraceLine> trace = testing_support::traceLines(run.out);

    // The screens the road puts up, in order, each step once.
    std::vector<std::string> made;
    for (const auto& l : trace)
        if (l.category == "screen" && l.text.rfind("made ", 0) == 0 && l.text != "made YPContainer")
            made.push_back(l.text.substr(5));
    std::vector<std::string> road = {"YPWelcome", "YPSelectionScreen"};
    for (int n = 1; n <= 10; ++n) road.push_back(step(n));
    for (const char* s : {"YPRewardScreen", "GiftShowcase", "ActivityScreen", "GiftShowcase", "YPMiniStep_Piano",
                          "YPSelectionScreen"})
        road.push_back(s);
    EXPECT_EQ(made, road);

    // Each step: one celebration; once the next screen is up, what the flushes wrote holds
    // the step's star, its played flag and the next step to resume at.
    WrittenStores written;
    std::string onShow;
    int celebrations = 0, stepsEnded = 0;
    auto checkStepEnd = [&](int n) {
        SCOPED_TRACE(step(n));
        ++stepsEnded;
        EXPECT_EQ(celebrations, 1);
        EXPECT_EQ(written.value("starinfodata", key(n, "s")), "\"true\"");
        EXPECT_EQ(written.value("eachgamedata", "starA"), std::to_string(n));
        if (n < 10) {
            EXPECT_EQ(written.value("levelinfogamedata", key(n, "played")), "\"true\"");
            EXPECT_EQ(resumeStep(written), n + 1);
        } else {
            // The reward starts the letter over: no step played, resume at the first.
            EXPECT_EQ(resumeStep(written), 1);
            EXPECT_EQ(written.value("eachgamedata", "levelA"), "1");
        }
    };
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const TraceLine& l = trace[i];
        written.apply(l);
        if (l.category == "step" && l.text.rfind("celebration ", 0) == 0) ++celebrations;
        if (l.category == "screen" && l.text.rfind("made ", 0) == 0 && l.text != "made YPContainer") {
            if (onShow.rfind("YPStep", 0) == 0) {
                // The rest of this tick's lines first: the flushes follow the next screen.
                for (; i + 1 < trace.size() && trace[i + 1].tick == l.tick; ++i) written.apply(trace[i + 1]);
                checkStepEnd(std::stoi(onShow.substr(6)));
            }
            onShow = l.text.substr(5);
            celebrations = 0;
        }
    }
    EXPECT_EQ(stepsEnded, 10);
    EXPECT_EQ(written.value("eachgamedata", "gift1"), "true");
    // The piano took the child's keys.
    EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [](const TraceLine& l) {
        return l.category == "sound" && l.text.rfind("play C1Sound_Piano ", 0) == 0;
    }));

    EXPECT_EQ(testing_support::loopsOutlivingScreens(trace), std::vector<std::string>{});

    // On disk at the end: A's ten stars and its gift, B's progress as it was.
    EXPECT_EQ(testing_support::folderProblems(data), std::vector<std::string>{});
    std::vector<std::string> problems;
    const testing_support::Progress p = testing_support::readProgress(data, problems);
    EXPECT_EQ(problems, std::vector<std::string>{});
    EXPECT_EQ(p.stars[0], 10);
    EXPECT_EQ(p.stars[1], 10);
    EXPECT_EQ(p.countedStars(0), 10);
    EXPECT_EQ(p.countedStars(1), 10);
    EXPECT_EQ(std::count(p.played[0].begin(), p.played[0].end(), "false"), 10);
    std::ifstream rootFile(data + "/eachgamedata.json");
    const auto root = nlohmann::json::parse(rootFile, nullptr, false);
    EXPECT_EQ(root.value("gift1", false), true);
    EXPECT_EQ(root.value("gift2", false), true);
}
