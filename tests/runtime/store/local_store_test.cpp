/*
 * Checks a JSON-backed key/value store against real files in a scratch folder. Values go in
 * through set, reach disk when flush renames a temp file into place, and are read back by a second
 * registry, a direct load or a plain JSON parse. The load side is fed damaged, oversized and odd
 * paths, which must be moved aside, while single unusable values are skipped. Forked children are
 * killed in the middle of writing to show that a rename leaves a full file. Most tests share one
 * fixture and differ in whether they go through a registry, which caches stores by name, or build
 * a store directly to load it again.
 */
#include "runtime/store/LocalStore.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using rt::LocalStore;
using rt::StoreRegistry;
using rt::StoreValue;

namespace {

using testing_support::LogCapture;

// A path that cannot be opened gives an empty string and no error, so callers check separately
// that a file exists when its expected content is empty.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the old content, and closes the stream on return so the text can be read at once. A
// missing parent folder makes the write fail silently, which is why tests create dir_ first.
void writeText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// The folder must exist, since the directory iterator throws otherwise. Searching backwards from
// position 0 matches only at the start of the name, and sorting removes the unspecified order of
// directory listing.
std::vector<fs::path> filesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body. With an empty scratch path, dir_ would become
        // the relative folder "data" in the working directory.
        ASSERT_FALSE(scratch_.path().empty());
        dir_ = root_ / "data";
    }
    fs::path file(const std::string& name) const { return dir_ / (name + ".json"); }

    testing_support::TempDir scratch_{"store-test"};
    // Initialised from scratch_, so it has to stay declared after it.
    const fs::path root_{scratch_.path()};
    fs::path dir_;  // created by the first flush
};

// Every type, the integral real, the extremes, and none next to absent.
TEST_F(StoreTest, EveryValueTypeSurvivesAReopenFromDisk) {
    // The pairs are chosen to be easy to confuse: 3.0 with an integer, "false" with a boolean,
    // empty text with none.
    const std::vector<std::pair<std::string, StoreValue>> table = {
        {"none", StoreValue{}},
        {"yes", StoreValue(true)},
        {"no", StoreValue(false)},
        {"zero", StoreValue(0)},
        {"negative", StoreValue(-7)},
        {"int64max", StoreValue(std::numeric_limits<std::int64_t>::max())},
        {"int64min", StoreValue(std::numeric_limits<std::int64_t>::min())},
        {"half", StoreValue(0.5)},
        {"integralReal", StoreValue(3.0)},
        {"tiny", StoreValue(-1e-300)},
        {"emptyText", StoreValue("")},
        {"falseText", StoreValue("false")},
        {"unicode", StoreValue("\xC3\xA9t\xC3\xA9 \"quoted\"\n")},
    };
    {
        // This registry ends with the block, so the values checked below can only have come from
        // the file.
        StoreRegistry reg(dir_.string());
        LocalStore& s = reg.open("eachgamedata");
        for (auto& [k, v] : table) s.set(k, v);
        ASSERT_TRUE(s.flush());
        EXPECT_FALSE(s.dirty());
    }
    StoreRegistry again(dir_.string());
    LocalStore& s = again.open("eachgamedata");
    for (auto& [k, v] : table) {
        SCOPED_TRACE(k);
        auto got = s.get(k);
        ASSERT_TRUE(got.has_value());
        // Comparing the index on its own shows a changed type directly, such as 3.0 coming back as
        // an integer.
        EXPECT_EQ(got->data.index(), v.data.index());
        EXPECT_EQ(*got, v);
    }
    // The key holding none counts as a stored key, unlike an absent one, for which get returns no
    // value at all.
    EXPECT_EQ(s.keys().size(), table.size());
    EXPECT_FALSE(s.has("absent"));
    EXPECT_FALSE(s.get("absent").has_value());
    EXPECT_TRUE(s.get("none")->isNone());
}

TEST_F(StoreTest, ReopeningGivesTheSameStoreWithoutReadingTheFileAgain) {
    StoreRegistry reg(dir_.string());
    LocalStore& a = reg.open("levelinfogamedata");
    a.set("a_1played", true);
    ASSERT_TRUE(a.flush());
    // Memory now holds false, the flushed file true, and the next line puts text on disk. Three
    // different values mean the final check shows exactly which source the second open used.
    a.set("a_1played", false);  // unsaved change
    writeText(file("levelinfogamedata"), R"({"a_1played": "from disk"})");
    LocalStore& b = reg.open("levelinfogamedata");
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(b.get("a_1played"), StoreValue(false));
    EXPECT_NE(&reg.open("starinfodata"), &a);
}

// Game code opens stores by name alone; the run's data folder comes from the settings,
// else $XDG_DATA_HOME/<game folder>.
TEST_F(StoreTest, OpenByNameIsTheRunsStoreInItsDataFolder) {
    {
        rt::Context ctx(rt::Settings{.dataDir = dir_.string(), .headless = true});
        LocalStore& s = LocalStore::open("eachgamedata");
        // Comparing addresses proves that the static open and the context's registry share one
        // object, so a change made through either is seen by both.
        EXPECT_EQ(&s, &ctx.stores().open("eachgamedata"));
        EXPECT_EQ(fs::path(s.path()), file("eachgamedata"));
    }
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    const std::string saved = old ? old : "";
    // Set before the context is built, so that its choice of folder can see the scratch path.
    setenv("XDG_DATA_HOME", root_.c_str(), 1);
    {
        rt::Context ctx(rt::Settings{.headless = true});
        EXPECT_EQ(fs::path(LocalStore::open("starinfodata").path()), root_ / "letter-friends" / "starinfodata.json");
    }
    // The null test keeps a variable that was set but empty apart from one that was not set, so
    // each is put back as it was.
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

TEST_F(StoreTest, ChangesMarkDirtyOnlyWhenContentChanges) {
    StoreRegistry reg(dir_.string());
    LocalStore& s = reg.open("s");
    // Erasing a missing key and clearing an empty store change nothing, so neither may cause a
    // write.
    s.erase("missing");
    s.clear();
    EXPECT_FALSE(s.dirty());
    s.set("k", 1);
    EXPECT_TRUE(s.dirty());
    ASSERT_TRUE(s.flush());
    // Setting an equal value of the same type straight after a flush has to leave the store clean.
    s.set("k", 1);
    EXPECT_FALSE(s.dirty());
    s.set("k", 1.0);  // same number, other type: a change
    EXPECT_TRUE(s.dirty());
}

// Content that cannot become a store, which includes valid JSON whose root is not an object. The
// label becomes part of the test name, so it has to be letters and digits.
struct Unparsable {
    const char* label;
    const char* content;
};

// Adds the parameter to the plain fixture, so each content gets its own scratch folder.
class CorruptFileTest : public StoreTest, public ::testing::WithParamInterface<Unparsable> {};

TEST_P(CorruptFileTest, IsMovedAsideWithItsContentAndTheStoreOpensEmpty) {
    fs::create_directories(dir_);
    writeText(file("starinfodata"), GetParam().content);
    // In place before the open, because the load that open performs is what logs the line counted
    // below.
    LogCapture log;
    StoreRegistry reg(dir_.string());
    LocalStore& s = reg.open("starinfodata");
    EXPECT_TRUE(s.keys().empty());
    EXPECT_FALSE(fs::exists(file("starinfodata")));
    auto aside = filesStartingWith(dir_, "starinfodata.json.corrupt-");
    // Fatal because aside[0] is read next. It also proves that the copy exists, which matters for
    // the empty content, where a missing file would read the same.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readText(aside[0]), GetParam().content);
    EXPECT_EQ(log.lines.size(), 1u);

    // Writing again leaves the copy alone.
    s.set("a_1s", true);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(readText(aside[0]), GetParam().content);
}

// Array and Scalar parse without error and fail only on the kind of root. In BadUtf8, 0xC3
// announces a two-byte character but 0x28 is not a valid second byte.
INSTANTIATE_TEST_SUITE_P(Contents, CorruptFileTest,
                         ::testing::Values(Unparsable{"Garbage", "not json at all"},
                                           Unparsable{"Truncated", "{\"a_1s\": true, \"b_1s\": \"tr"},
                                           Unparsable{"Empty", ""},
                                           Unparsable{"Array", "[1, 2, 3]"},
                                           Unparsable{"Scalar", "\"text\""},
                                           Unparsable{"TrailingGarbage", "{\"a\": 1} }"},
                                           Unparsable{"BadUtf8", "{\"a\": \"\xC3\x28\"}"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(StoreTest, ASecondCorruptFileDoesNotOverwriteTheFirstCopy) {
    fs::create_directories(dir_);
    writeText(file("s"), "first {");
    // Built directly because a registry hands back the open store without reading again, while
    // this test needs two loads of the same path within one process.
    LocalStore s("s", file("s").string());
    s.load();
    writeText(file("s"), "second {");
    s.load();
    auto aside = filesStartingWith(dir_, "s.json.corrupt-");
    ASSERT_EQ(aside.size(), 2u);
    // A set is used because the sorted names of the copies need not follow the order in which they
    // were made.
    std::set<std::string> contents{readText(aside[0]), readText(aside[1])};
    EXPECT_EQ(contents, (std::set<std::string>{"first {", "second {"}));
}

TEST_F(StoreTest, KeysOfUnexpectedTypesAreSkippedAndTheRestLoads) {
    fs::create_directories(dir_);
    // The value of "huge" is 2^64 - 1, above the int64 maximum of 9223372036854775807, so it
    // cannot be held as an integer without changing it.
    const std::string content =
        R"({"list": [1, 2], "object": {"x": 1}, "huge": 18446744073709551615, "kept": 5, "text": "t"})";
    writeText(file("s"), content);
    LogCapture log;
    StoreRegistry reg(dir_.string());
    LocalStore& s = reg.open("s");
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"kept", "text"}));
    EXPECT_EQ(s.get("kept"), StoreValue(5));
    // Skipped keys do not appear in keys(), but the store remembers them so that a reader can tell
    // a value of the wrong kind from one that was not there.
    for (const char* k : {"list", "object", "huge"}) EXPECT_TRUE(s.skipped(k)) << k;
    EXPECT_FALSE(s.skipped("kept"));
    EXPECT_TRUE(log.lines.empty()) << "the readers of those keys report them";
    EXPECT_EQ(readText(file("s")), content) << "a readable file stays where it is";
}

// A number too large for a double once made the whole file unreadable (set aside with every
// other key); now that value alone is skipped, as a value of the wrong type is.
TEST_F(StoreTest, ANumberTooLargeForADoubleIsSkippedAndTheRestLoads) {
    struct Case {
        const char* number;
        bool skipped;
    };
    // 401 digits, which is 1e400 written without an exponent. It is a named string because the
    // table below keeps a pointer into it.
    const std::string longInteger = "1" + std::string(400, '0');
    // The largest double is about 1.8e308, and the value decides, not the exponent as written:
    // 0.0001e320 is 1e316 and is skipped, while 0.001e310 is 1e307 and fits. 1e-999 is too small
    // rather than too large, so it is kept.
    const Case cases[] = {{"1e999", true},   {"-1E+400", true},  {"0.0001e320", true}, {longInteger.c_str(), true},
                          {"1e-999", false}, {"0.001e310", false}, {"2e10", false}};
    fs::create_directories(dir_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The same digits also appear inside a text, after an escaped quote. A scan for large
        // numbers that took that quote for the end of the string would damage the text.
        const std::string content = std::string(R"({"n": )") + c.number +
                                    R"(, "list": [1e999], "text": "1e999 \" 1e999", "kept": 5})";
        writeText(file("s"), content);
        // A new registry for each case, since one that already had "s" open would not read the
        // rewritten file.
        StoreRegistry reg(dir_.string());
        LocalStore& s = reg.open("s");
        ASSERT_EQ(s.fileState(), LocalStore::FileState::Loaded);
        EXPECT_EQ(s.skipped("n"), c.skipped);
        EXPECT_EQ(s.has("n"), !c.skipped);
        EXPECT_TRUE(s.skipped("list"));
        EXPECT_EQ(s.get("text"), StoreValue("1e999 \" 1e999"));
        EXPECT_EQ(s.get("kept"), StoreValue(5));
        EXPECT_EQ(readText(file("s")), content) << "the file stays as it was";
    }
    // Anything else that is not JSON is still set aside.
    writeText(file("s"), R"({"n": 1e999, "kept": 5)");
    // The text just written lacks its closing brace, so skipping the large number is not enough to
    // make it readable.
    StoreRegistry reg(dir_.string());
    EXPECT_EQ(reg.open("s").fileState(), LocalStore::FileState::SetAside);
}

// The test hook that the kill tests use: the process ends right before or after the n-th
// rename of a store file, and nothing else changes.
TEST_F(StoreTest, KillHookEndsTheProcessAtTheAskedRename) {
    for (const char* when : {"before", "after"}) {
        SCOPED_TRACE(when);
        // Each pass starts with no file, so the renames counted by the hook match the versions
        // written.
        fs::remove_all(dir_);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Set in the child only, so the test process keeps running without the hook.
            setenv("LF_TEST_KILL_AT_RENAME", (std::string("2:") + when).c_str(), 1);
            StoreRegistry reg(dir_.string());
            LocalStore& s = reg.open("s");
            for (int version = 1; version <= 3; ++version) {
                s.set("version", version);
                s.flush();
            }
            // Reached only if the hook did not fire, and then the signal check in the parent
            // fails. _exit skips the exit handlers and stream buffers copied from the parent.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        const auto doc = nlohmann::json::parse(readText(file("s")));
        // With "2:before" the second rename does not happen and version 1 stays in place. With
        // "2:after" version 2 is already there, and version 3 is not written in either case.
        EXPECT_EQ(doc["version"], std::string(when) == "before" ? 1 : 2);
    }
}

// A pid that no process has: a child that has ended and been reaped.
pid_t endedPid() {
    pid_t pid = fork();
    if (pid == 0) _exit(0);
    // An ended child keeps its pid until it is waited for, so without this call it would still
    // count as an existing process.
    waitpid(pid, nullptr, 0);
    return pid;
}

TEST_F(StoreTest, OnlyTempFilesWhoseWriterHasEndedAreSweptAtOpen) {
    fs::create_directories(dir_);
    const std::string ended = std::to_string(endedPid());
    // The parent of the test process serves as a writer that is alive and is not this process.
    const std::string live = std::to_string(getppid());
    const std::string self = std::to_string(getpid());
    const std::vector<std::string> swept = {"s.json.tmp-" + ended + "-4", "s.json.tmp-" + ended};
    // Also kept are names without a pid, with a pid that is not a number, or belonging to another
    // store, as well as the store file itself.
    const std::vector<std::string> kept = {"s.json.tmp-" + live + "-0",  // a live writer may be mid-write
                                           "s.json.tmp-" + self + "-2", "s.json.tmp", "s.json.tmp-x-1",
                                           "other.json.tmp-" + ended + "-1", "s.json"};
    for (const auto& n : swept) writeText(dir_ / n, "{}");
    for (const auto& n : kept) writeText(dir_ / n, "{}");
    StoreRegistry reg(dir_.string());
    // Opening is enough to trigger the sweep; nothing is set or flushed.
    reg.open("s");
    for (const auto& n : swept) EXPECT_FALSE(fs::exists(dir_ / n)) << n;
    for (const auto& n : kept) EXPECT_TRUE(fs::exists(dir_ / n)) << n;
}

// Not a regular file, too big, or not there: what a load makes of each path.
struct OddPath {
    const char* label;
    // Puts something at the store's path, whose parent folder already exists. A plain function
    // pointer is enough because the lambdas below capture nothing, and they return void as ASSERT
    // macros require.
    void (*make)(const fs::path& file);
    LocalStore::FileState state;
};

class OddPathTest : public StoreTest, public ::testing::WithParamInterface<OddPath> {};

TEST_P(OddPathTest, IsMovedAsideUnreadWithOneLogLine) {
    fs::create_directories(dir_);
    GetParam().make(file("s"));
    LogCapture log;
    LocalStore s("s", file("s").string());
    s.load();  // a FIFO must not block here
    EXPECT_EQ(s.fileState(), GetParam().state);
    EXPECT_TRUE(s.keys().empty());
    const auto aside = filesStartingWith(dir_, "s.json.corrupt-");
    if (GetParam().state == LocalStore::FileState::SetAside) {
        EXPECT_EQ(aside.size(), 1u);
        // symlink_status looks at the link itself. Following it would report a dangling link as
        // absent even if it had not been moved.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file("s"))));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("moved aside"), std::string::npos) << log.lines[0];
    } else {
        EXPECT_TRUE(aside.empty());
        EXPECT_TRUE(log.lines.empty());
    }
    // Whatever was found there, the path has to be usable again afterwards. The check below does
    // not follow links, so writing through a leftover link would not pass.
    s.set("k", 1);
    EXPECT_TRUE(s.flush());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file("s"))));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OddPathTest,
    ::testing::Values(
        OddPath{"Fifo", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, LocalStore::FileState::SetAside},
        OddPath{"Folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }, LocalStore::FileState::SetAside},
        OddPath{"LinkToADevice", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
                LocalStore::FileState::SetAside},
        OddPath{"LinkToNothing", [](const fs::path& f) { fs::create_symlink(f.string() + ".gone", f); },
                LocalStore::FileState::SetAside},
        OddPath{"OneByteTooBig",
                [](const fs::path& f) {
                    // The text around the filler takes 7 bytes before and 3 after, so a filler of
                    // the limit minus 9 gives a file of the limit plus 1.
                    writeText(f, "{\"k\": \"" + std::string(LocalStore::kMaxFileBytes - 9, 'x') + "\"}\n");
                },
                LocalStore::FileState::SetAside},
        OddPath{"Absent", [](const fs::path&) {}, LocalStore::FileState::Absent}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(StoreTest, AFileAtTheSizeLimitOrALinkToAFileLoads) {
    fs::create_directories(dir_);
    // Ten bytes surround the filler, so this comes to exactly the limit, the largest size that
    // still loads.
    const std::string big = "{\"k\": \"" + std::string(LocalStore::kMaxFileBytes - 10, 'x') + "\"}\n";
    ASSERT_EQ(big.size(), LocalStore::kMaxFileBytes);
    writeText(dir_ / "real.json", big);
    // A link is judged by what it leads to: this one reaches a regular file and loads, while links
    // to a device or to nothing are set aside.
    fs::create_symlink(dir_ / "real.json", file("linked"));
    for (const char* name : {"real", "linked"}) {
        LocalStore s(name, file(name).string());
        s.load();
        EXPECT_EQ(s.fileState(), LocalStore::FileState::Loaded) << name;
        EXPECT_EQ(s.keys(), std::vector<std::string>{"k"}) << name;
    }
}

TEST_F(StoreTest, UnknownKeysAreDroppedWithOneLogLine) {
    fs::create_directories(dir_);
    writeText(file("s"), R"({"a_1s": "true", "junk1": 1, "junk2": [1], "junk3": null})");
    StoreRegistry reg(dir_.string());
    LocalStore& s = reg.open("s");
    // Starts after the open, so only what dropKeysExcept logs is counted.
    LogCapture log;
    s.dropKeysExcept([](std::string_view k) { return k == "a_1s"; });
    EXPECT_EQ(s.keys(), std::vector<std::string>{"a_1s"});
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("dropped 3 unknown keys"), std::string::npos) << log.lines[0];
    // The array was skipped at load and had no stored value, yet it counts among the three dropped
    // keys and its skipped mark goes too.
    EXPECT_FALSE(s.skipped("junk2"));
    EXPECT_TRUE(s.dirty());
    s.dropKeysExcept([](std::string_view) { return true; });
    EXPECT_EQ(log.lines.size(), 1u) << "nothing dropped, nothing logged";
}

// The user's own: folders the store makes are 0700, store files 0600, whatever the umask.
TEST_F(StoreTest, FilesAndTheFoldersAStoreMakesAreTheUsersOwn) {
    // A umask of 0 takes no permission bits away, so the modes checked below are the ones the
    // store asked for itself.
    const mode_t old = umask(0);
    StoreRegistry reg((dir_ / "nested").string());
    LocalStore& s = reg.open("s");
    s.set("k", "v");
    // Kept in a variable so that the umask, which applies to the whole process, is restored before
    // a failed assertion can leave the test.
    const bool flushed = s.flush();
    umask(old);
    ASSERT_TRUE(flushed);
    // The mask leaves the nine read, write and execute bits and drops special ones, such as a
    // set-group-ID bit that a folder can inherit from its parent.
    auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
    EXPECT_EQ(mode(dir_), fs::perms::owner_all);
    EXPECT_EQ(mode(dir_ / "nested"), fs::perms::owner_all);
    EXPECT_EQ(mode(dir_ / "nested" / "s.json"), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StoreTest, FlushCreatesTheFolderAndLeavesNoTempFile) {
    // Two levels below dir_, which does not exist either, so the flush has to create the whole
    // chain of folders.
    StoreRegistry reg((dir_ / "nested" / "deeper").string());
    LocalStore& s = reg.open("s");
    s.set("k", "v");
    ASSERT_TRUE(s.flush());
    auto doc = nlohmann::json::parse(readText(dir_ / "nested" / "deeper" / "s.json"));
    EXPECT_EQ(doc, nlohmann::json({{"k", "v"}}));
    EXPECT_TRUE(filesStartingWith(dir_ / "nested" / "deeper", "s.json.tmp").empty());
}

// Tests run as root, so permissions cannot block a write; a file where a folder must
// be, or a folder where the store file must be, does.
struct Blocker {
    const char* label;
    // Receives the data folder's path before anything exists there, and leaves an obstacle that a
    // flush cannot get past.
    void (*block)(const fs::path& dir);
};

class FailedFlushTest : public StoreTest, public ::testing::WithParamInterface<Blocker> {};

TEST_P(FailedFlushTest, ReturnsFalseKeepsValuesAndRetriesLater) {
    StoreRegistry reg(dir_.string());
    LocalStore& s = reg.open("s");
    int observed = 0;
    s.setFlushObserver([&](const LocalStore&) { ++observed; });
    s.set("k", 42);
    // Placed after the open, so the load does not meet the obstacle and only the flush does.
    GetParam().block(dir_);
    {
        LogCapture log;
        EXPECT_FALSE(s.flush());
        EXPECT_EQ(log.lines.size(), 1u);
    }
    EXPECT_TRUE(s.dirty());
    EXPECT_EQ(s.get("k"), StoreValue(42));
    EXPECT_EQ(observed, 0);
    // One of the blockers turns dir_ into a file, and listing that would throw.
    if (fs::is_directory(dir_)) {
        EXPECT_TRUE(filesStartingWith(dir_, "s.json.tmp").empty());
    }

    // Removes a file as well as a whole tree, so either obstacle goes. The retry then needs no new
    // set, because the failed flush left the store dirty and its value in memory.
    fs::remove_all(dir_);
    EXPECT_TRUE(s.flush());
    EXPECT_FALSE(s.dirty());
    EXPECT_EQ(observed, 1);
    EXPECT_EQ(nlohmann::json::parse(readText(file("s"))), nlohmann::json({{"k", 42}}));
}

// The first obstacle stops the folder from being created. The second lets a temp file be written
// but stops the rename, since a file cannot replace a folder.
INSTANTIATE_TEST_SUITE_P(Blockers, FailedFlushTest,
                         ::testing::Values(Blocker{"FileInPlaceOfFolder", [](const fs::path& d) { writeText(d, "x"); }},
                                           Blocker{"FolderInPlaceOfFile",
                                                   [](const fs::path& d) {
                                                       fs::create_directories(d / "s.json" / "inside");
                                                   }}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(StoreTest, NamesThatAreNotPlainAreRefusedAndNeverWritten) {
    for (const char* bad : {"", "../escape", "a/b", "..", ".hidden", "/abs", "sp ace", "semi;colon", "back\\slash"}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        StoreRegistry reg(dir_.string());
        LocalStore& s = reg.open(bad);
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_FALSE(s.persistent());
        s.set("k", 1);
        EXPECT_FALSE(s.flush());
        reg.flushAll();
        // A refused name still gets one store per registry, so its values are shared in memory for
        // as long as the registry lives.
        EXPECT_EQ(&reg.open(bad), &s);
        EXPECT_EQ(s.get("k"), StoreValue(1));
    }
    EXPECT_FALSE(fs::exists(dir_));
    // Looks one level up as well, because "../escape" joined to dir_ would have landed in root_.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 0);
    // Dots are fine inside a name, as in "x..y", although ".." and ".hidden" are refused.
    for (const char* good : {"eachgamedata", "a-b_c.d", "A1", "x..y"}) EXPECT_TRUE(StoreRegistry::isPlainName(good)) << good;
}

TEST_F(StoreTest, FlushAllWritesDirtyAndNeverWrittenStoresOnly) {
    fs::create_directories(dir_);
    writeText(file("clean"), R"({"k": 1})");
    StoreRegistry reg(dir_.string());
    std::vector<std::string> flushed;
    // Set before any store is opened, and it has to reach the stores opened afterwards.
    reg.setFlushObserver([&](const LocalStore& s) { flushed.push_back(s.name()); });
    reg.open("clean");
    reg.open("fresh");  // no file yet
    reg.open("changed").set("k", true);
    reg.open("saved").set("k", 2);
    ASSERT_TRUE(reg.open("saved").flush());
    // Forgets the explicit flush of "saved", so that only what flushAll writes is compared.
    flushed.clear();

    reg.flushAll();
    std::sort(flushed.begin(), flushed.end());
    EXPECT_EQ(flushed, (std::vector<std::string>{"changed", "fresh"}));
    // A store that has no file and no values is written as an empty object, which is why the
    // second flushAll finds nothing left to do.
    EXPECT_EQ(nlohmann::json::parse(readText(file("fresh"))), nlohmann::json::object());
    flushed.clear();
    reg.flushAll();
    EXPECT_TRUE(flushed.empty());
}

// A writer killed at any moment leaves either the previous or the next full file.
TEST_F(StoreTest, KilledWriterLeavesOldOrNewContentNeverATornFile) {
    // Few keys with long values: the time goes into writing the file, where kills matter.
    constexpr int keys = 100;
    // Versions 0, 1 and 2 give runs of 'a', 'b' and 'c', so a value shows which version wrote it.
    auto valueOf = [](std::int64_t version) { return std::string(1000, char('a' + version)); };
    auto fill = [&](LocalStore& s, std::int64_t version) {
        for (int i = 0; i < keys; ++i) s.set("key" + std::to_string(i), valueOf(version));
        s.set("version", version);
    };
    // Built directly, since a registry would return one object per name and the child needs two
    // stores on the same file.
    LocalStore first("big", file("big").string());
    fill(first, 0);
    ASSERT_TRUE(first.flush());
    // Random kill moments spread over a few writes' time.
    auto started = std::chrono::steady_clock::now();
    // The second flush is the one timed, because the first also had to create the folder.
    ASSERT_TRUE(first.flush());
    const auto oneWrite = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    // Up to four writes plus 100 microseconds: if one write takes 2000, the delay lies between 0
    // and 8100.
    std::uniform_int_distribution<long> delay(0, 4 * oneWrite.count() + 100);
    std::mt19937 rng(12345);

    std::set<std::int64_t> seen;
    for (int round = 0; round < 30; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Keeps the child's messages below Error out of the test output.
            rt::Log::setMinLevel(rt::LogLevel::Error);
            LocalStore one("big", file("big").string()), two("big", file("big").string());
            fill(one, 1);
            fill(two, 2);
            // Ends only by the kill, so the child does not return into the test runner.
            // Alternating the two versions makes each rename change the content.
            for (;;) {
                one.flush();
                two.flush();
            }
        }
        // Wait for this writer's first temp file: a loaded machine may take long to get there.
        const std::string tmp = "big.json.tmp-" + std::to_string(pid) + "-";
        // The wait spins without sleeping in order to catch the write early. The limit keeps a
        // stuck child from hanging the test.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (filesStartingWith(dir_, tmp).empty() && std::chrono::steady_clock::now() < until) {
        }
        // Then at once (inside that write) or at a random moment of the next few.
        if (round % 2 == 0) std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        // Once this returns the writer is gone, so the file cannot change while it is checked. Its
        // pid is freed too, which the sweep at the end depends on.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status));

        // The last argument makes a parse error give a discarded value instead of an exception, so
        // the failure can name its round.
        auto doc = nlohmann::json::parse(readText(file("big")), nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << "round " << round;
        ASSERT_TRUE(doc.is_object());
        ASSERT_EQ(doc.size(), std::size_t(keys + 1));
        const std::int64_t v = doc["version"].get<std::int64_t>();
        // Every key must match the version stored beside it, so a file mixing two versions fails
        // even if it is valid JSON.
        for (int i = 0; i < keys; ++i) ASSERT_EQ(doc["key" + std::to_string(i)], valueOf(v)) << "round " << round;
        seen.insert(v);
    }
    EXPECT_GT(seen.size(), 1u) << "the writers never finished a flush";
    // Each writer names its temp file by pid: one left behind is a kill inside a write,
    EXPECT_FALSE(filesStartingWith(dir_, "big.json.tmp").empty()) << "no kill landed inside a write";

    // and those are swept at the next open.
    StoreRegistry reg(dir_.string());
    EXPECT_EQ(reg.open("big").keys().size(), std::size_t(keys + 1));
    EXPECT_TRUE(filesStartingWith(dir_, "big.json.tmp").empty());
}

}  // namespace
