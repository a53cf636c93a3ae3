// Damaged files for each store: every start succeeds and plays, nothing readable is lost, and
// a file that cannot be used is kept aside.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "support/Process.h"
#include "support/StoreChecks.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The files of an earlier run: C has three stars and three played steps and resumes at step 4.
json rootFile() {
    json j = json::object();
    // Each letter gets both keys, so a damage can hit other letters and leave C's values alone.
    for (char c = 'A'; c <= 'Z'; ++c) {
        j[std::string("star") + c] = c == 'C' ? 3 : 0;
        j[std::string("level") + c] = c == 'C' ? 4 : 1;
    }
    j["firstTime"] = true;
    j["age"] = "fourTOfive";
    return j;
}

// Serves both flag stores: suffix "s" gives star keys such as "c_3s", "played" gives "c_3played".
// The values are the texts "true" and "false", not JSON booleans.
json flagFile(const std::string& suffix) {
    json j = json::object();
    for (char c = 'a'; c <= 'z'; ++c)
        for (int step = 1; step <= 10; ++step)
            j[std::string(1, c) + "_" + std::to_string(step) + suffix] = c == 'c' && step <= 3 ? "true" : "false";
    return j;
}

// Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of the
// statement, so the file is complete when this returns.
void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

struct Damage {
    const char* label;
    // Called when nothing exists at the path, so it may create a folder, pipe or link there; good
    // is the intact JSON text of that store.
    std::function<void(const fs::path& file, const std::string& good)> apply;
    bool setAside;  // the file cannot be used at all
};

const std::vector<Damage>& damages() {
    // Static because the test cases keep pointers to these entries. Binary passes its length, 6,
    // since its first byte is zero and would otherwise end the string at once. Huge is well-formed
    // JSON but holds 2 MiB of padding, and is still expected to be set aside.
    static const std::vector<Damage> table = {
        {"Empty", [](const fs::path& f, const std::string&) { write(f, ""); }, true},
        {"Truncated", [](const fs::path& f, const std::string& good) { write(f, good.substr(0, good.size() / 2)); }, true},
        {"NotJson", [](const fs::path& f, const std::string&) { write(f, "progress: lots\n"); }, true},
        {"Binary", [](const fs::path& f, const std::string&) { write(f, std::string("\x00\xff\x13\x88{\x01", 6)); }, true},
        {"Array", [](const fs::path& f, const std::string&) { write(f, "[1, 2, 3]"); }, true},
        {"WrongTypes",
         [](const fs::path& f, const std::string& good) {
             // One damage serves all three stores, so some of the keys set here are foreign to the
             // store at hand and must do no harm there.
             json j = json::parse(good);
             // Keys that hold no star: each reads as its default, the rest stays.
             for (const char* k : {"levelD", "firstTime", "age", "d_1s", "d_2played"}) j[k] = json::array({1});
             j["levelE"] = "five";
             j["e_1s"] = 5;
             write(f, j.dump());
         },
         false},
        {"OutOfRange",
         [](const fs::path& f, const std::string& good) {
             json j = json::parse(good);
             // Only the root store has this key; the two flag stores take the other branch.
             if (j.contains("starC")) {
                 j["starC"] = 99;  // more than its flags: held to them
                 j["starB"] = -4;
                 // Steps run from 1 to 10, so this is just past the end.
                 j["levelD"] = 11;
                 j["aNumberOfGift"] = 7;
             } else {
                 // One key for each way to miss: step above 10, step 0, two letters, no letter.
                 for (const char* k : {"a_11s", "a_0played", "aa_1s", "_1played"}) j[k] = "true";  // no such step
             }
             write(f, j.dump());
         },
         false},
        {"Huge", [](const fs::path& f, const std::string&) { write(f, "{\"pad\": \"" + std::string(2 << 20, 'x') + "\"}"); },
         true},
        {"Folder", [](const fs::path& f, const std::string&) { fs::create_directories(f / "inside"); }, true},
        {"Fifo", [](const fs::path& f, const std::string&) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, true},
        {"LinkToADevice", [](const fs::path& f, const std::string&) { fs::create_symlink("/dev/urandom", f); }, true},
        {"Unreadable",
         [](const fs::path& f, const std::string& good) {
             write(f, good);
             // Comes after the write, because the file could not be opened for writing afterwards.
             // Renaming needs rights on the folder, not on the file, so it can still be moved
             // aside.
             fs::permissions(f, fs::perms::none);
         },
         true},
    };
    return table;
}

struct Case {
    const char* store;
    // Points into the static table of damages(), which outlives the tests.
    const Damage* damage;
};

class BadStores : public ::testing::TestWithParam<Case> {};

// Lays down three good files, spoils one, runs the real game on the folder in its own process,
// then checks what was set aside and what progress the files hold.
TEST_P(BadStores, EveryStartPlaysAndKeepsWhatIsReadable) {
    const Case& c = GetParam();
    if (std::string(c.damage->label) == "Unreadable" && geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root from reading";
    testing_support::TempDir temp;
    // A subfolder, so that the script file stays out of the game's data.
    const fs::path data = fs::path(temp.path()) / "data";
    fs::create_directories(data);
    const std::map<std::string, json> files = {
        {"eachgamedata", rootFile()}, {"starinfodata", flagFile("s")}, {"levelinfogamedata", flagFile("played")}};
    for (const auto& [name, doc] : files) write(data / (name + ".json"), doc.dump());
    const fs::path file = data / (std::string(c.store) + ".json");
    // Making a pipe, a link or a folder fails where a file already exists.
    fs::remove(file);
    c.damage->apply(file, files.at(c.store).dump());
    // An ASSERT inside a damage only leaves its lambda, so a failed mkfifo has to stop the test
    // here.
    if (HasFatalFailure()) return;
    // Looks at the link itself; following it would report the device behind it.
    const auto damagedType = fs::symlink_status(file).type();
    std::string damaged;
    // Reading a pipe without a writer would block and the device never ends, so only readable
    // regular files are captured. For the others damaged stays empty and only their type is
    // compared.
    if (damagedType == fs::file_type::regular && access(file.c_str(), R_OK) == 0) {
        std::ifstream in(file, std::ios::binary);
        damaged.assign(std::istreambuf_iterator<char>(in), {});
    }

    // Into the selection (the age question only comes on a first run) and C picked.
    const std::string script = temp.path() + "/play.txt";
    write(script,
          "at 200 tap bar.bar.start2\nat 230 tap skipBtn\nat 300 tap skipBtn\nat 360 tap BtnPlay\n"
          "at 440 tap btnOption3\nat 470 tap btn_C\n");
    // The last tap comes at tick 470, so 600 frames leave time for what follows it. The trace
    // supplies the flush line looked for below.
    const auto run = testing_support::runProcess({testing_support::gameExecutable(), "--headless", "--data-dir",
                                                  data.string(), "--script", script, "--frames", "600", "--trace"},
                                                 300);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // A letter pick writes the played flags at once.
    EXPECT_NE(run.out.find("tick 470 store flush levelinfogamedata"), std::string::npos) << "C was picked";

    const auto aside = testing_support::entriesWith(data.string(), std::string(c.store) + ".json.corrupt-");
    // Has to stop on a mismatch, since aside[0] is read next. A file with merely bad values is
    // repaired in place and leaves no copy.
    ASSERT_EQ(aside.size(), c.damage->setAside ? 1u : 0u);
    if (!aside.empty()) {
        EXPECT_EQ(fs::symlink_status(aside[0]).type(), damagedType) << "the very file is kept aside";
        if (!damaged.empty()) {
            std::ifstream in(aside[0], std::ios::binary);
            EXPECT_TRUE(std::equal(damaged.begin(), damaged.end(), std::istreambuf_iterator<char>(in))) << "as it was";
        }
    }
    std::vector<std::string> problems;
    const auto p = testing_support::readProgress(data.string(), problems);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    // Nothing that could be read is lost: C's stars survive any one damaged file, its played
    // steps any but the played store.
    EXPECT_EQ(p.stars[2], p.countedStars(2));
    // Index 2 is C. A lost root store takes the count 3 from the flags, and a lost star store gets
    // its first three flags from the count.
    EXPECT_EQ(p.stars[2], 3);
    for (int step = 1; step <= 10; ++step)
        EXPECT_EQ(p.starFlags[2][static_cast<std::size_t>(step - 1)], step <= 3 ? "true" : "false") << step;
    // No other store holds the played flags, so they are gone when their file is set aside. With
    // WrongTypes and OutOfRange that file still loads, and C's three must remain.
    if (std::string(c.store) != "levelinfogamedata" || !c.damage->setAside) {
        for (int step = 1; step <= 3; ++step) EXPECT_EQ(p.played[2][static_cast<std::size_t>(step - 1)], "true") << step;
    }
}

// Three stores times twelve damages make 36 cases. The loop binds d by reference, so &d is the
// address of the table entry and not of a copy that dies with the loop.
std::vector<Case> cases() {
    std::vector<Case> out;
    for (const char* store : {"eachgamedata", "starinfodata", "levelinfogamedata"})
        for (const Damage& d : damages()) out.push_back({store, &d});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Files, BadStores, ::testing::ValuesIn(cases()), [](const auto& info) {
    // Test names may hold only letters, digits and underscores, which limits the labels too; an
    // example is starinfodata_Fifo.
    return std::string(info.param.store) + "_" + info.param.damage->label;
});

}  // namespace
