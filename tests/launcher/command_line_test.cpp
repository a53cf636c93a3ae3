// The executable as a script sees it: refused command lines, exit codes, one copy per data folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include "launcher/Cli.h"
#include "launcher/FolderInUse.h"
#include "runtime/core/Context.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Text.h"
#include "runtime/events/PointerInput.h"
#include "runtime/store/FolderLock.h"
#include "runtime/system/App.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using testing_support::runProcess;

namespace {

class CommandLine : public ::testing::Test {
protected:
    std::string file(const std::string& name, const std::string& text) const {
        const std::string p = temp_.path() + "/" + name;
        std::ofstream(p) << text;
        return p;
    }
    testing_support::ProcessResult game(std::vector<std::string> args, double timeout = 120) {
        args.insert(args.begin(), testing_support::gameExecutable());
        return runProcess(args, timeout);
    }
    // Every entry under the data folder with its content, to show that nothing changed.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> out;
        if (!fs::exists(data_)) return out;
        for (const auto& e : fs::recursive_directory_iterator(data_)) {
            if (e.is_symlink()) {
                out[e.path().string()] = "-> " + fs::read_symlink(e.path()).string();
                continue;
            }
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            out[e.path().string()] = ss.str() + "@" +
                std::to_string(fs::last_write_time(e.path()).time_since_epoch().count());
        }
        return out;
    }

    testing_support::TempDir temp_;
    const std::string data_ = temp_.path() + "/data";
};

TEST_F(CommandLine, BadArgumentsAndScriptsAreRefusedBeforeTheGameStarts) {
    const std::string fifo = temp_.path() + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--frames", "10"}, "add --headless"},
        {{"--script", file("ok.txt", "at 1 tap 1 1\n")}, "add --headless"},
        {{"--headless", "--script", temp_.path()}, "is a folder"},
        {{"--headless", "--script", fifo}, "is a FIFO"},
        {{"--headless", "--script", temp_.path() + "/missing.txt"}, "no such file"},
        {{"--headless", "--script", file("number.txt", "at 10 tap 100\n")}, "line 1: bad instance path '100'"},
        {{"--headless", "--frames", "40", "--script", file("far.txt", "at 40 tap 1 1\nat 41 back\n")},
         "line 2: tick 41 lies past --frames 40"},
        // Read whole first: the good first line never runs.
        {{"--headless", "--script", file("late.txt", "at 1 tap 1 1\nat 2 jump\n")}, "line 2: unknown action"},
        // Counts that would wrap the frame count or run for ever.
        {{"--headless", "--frames", "18446744073709551615"}, "--frames needs a whole number up to 1000000000"},
        {{"--headless", "--frames", "1000000001"}, "--frames needs a whole number up to 1000000000"},
        {{"--headless", "--script", file("wrap.txt", "at 1 tap 1 1\nat 18446744073709551615 back\n")},
         "line 2: TICK must be a whole number from 1 to 1000000000"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        if (c.args[0] != "--data-dir") args.insert(args.end(), {"--data-dir", data_});
        const auto r = game(args, 60);
        EXPECT_EQ(r.exitCode, launcher::kExitUsage) << c.says << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(data_)) << c.says << ": nothing is written";
    }
}

TEST_F(CommandLine, AHeadlessRunFailsWhenAStoreOrAShotCannotBeWritten) {
    const std::string script = file("play.txt", "at 200 tap bar.bar.start2\nat 230 tap skipBtn\n");
    EXPECT_EQ(game({"--headless", "--data-dir", data_, "--script", script}).exitCode, launcher::kExitOk);
    // No folder can be made under a file: the game still plays, from memory.
    const auto noFolder = game({"--headless", "--data-dir", file("plain", "") + "/data", "--script", script});
    EXPECT_EQ(noFolder.exitCode, launcher::kExitFailed) << noFolder.err;
    const auto noShot =
        game({"--headless", "--data-dir", data_, "--script", file("shot.txt", "at 3 shot " + temp_.path() + "/no/x.png\n")});
    EXPECT_EQ(noShot.exitCode, launcher::kExitFailed) << noShot.err;
    EXPECT_EQ(game({"--headless", "--data-dir", data_, "--script", file("good.txt", "at 3 shot " + temp_.path() + "/x.png\n")})
                  .exitCode,
              launcher::kExitOk);
}

// Two copies on one folder once overwrote each other's files. The second copy now says so and
// ends without touching the folder; the lock goes with the process that held it.
TEST_F(CommandLine, ASecondCopyOnADataFolderIsRefusedAndWritesNothing) {
    ASSERT_EQ(game({"--headless", "--data-dir", data_, "--frames", "300"}).exitCode, launcher::kExitOk);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        rt::FolderLock lock;
        char ok = lock.acquire(data_) == rt::FolderLock::Result::Held ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        for (;;) pause();
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    const auto before = snapshot();
    ASSERT_FALSE(before.empty());

    const auto second = game({"--headless", "--data-dir", data_, "--frames", "300", "--trace"});
    EXPECT_EQ(second.exitCode, launcher::kExitFolderInUse);
    EXPECT_NE(second.err.find("already open"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find(data_), std::string::npos) << second.err;
    EXPECT_EQ(second.out, "") << "the game never started";
    EXPECT_EQ(snapshot(), before);

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(game({"--headless", "--data-dir", data_, "--frames", "30"}).exitCode, launcher::kExitOk);
}

// A data folder that is a file, or a lock that is a folder or a link, once let the game play
// on unlocked or from memory. Both are refused before anything is written, in a window too.
TEST_F(CommandLine, AnUnusableDataFolderOrLockIsRefusedAndLeftAsItWas) {
    struct Case {
        const char* what;
        std::function<std::string()> make;  // returns the --data-dir
        std::string says;
    };
    const std::vector<Case> cases = {
        {"a file", [&] { return file("plain", "my notes"); }, "plain is not a folder"},
        {"a link to nothing", [&] {
             fs::create_directory_symlink(temp_.path() + "/gone", data_);
             return data_;
         }, "data is a link to nothing"},
        {"a lock that is a folder", [&] {
             fs::create_directories(data_ + "/lock");
             return data_;
         }, "lock is a folder"},
        {"a lock that is a dangling link", [&] {
             fs::create_directories(data_);
             fs::create_symlink(temp_.path() + "/nowhere", data_ + "/lock");
             return data_;
         }, "lock is a link"},
        {"a lock that links to a file", [&] {
             fs::create_directories(data_);
             fs::create_symlink(file("other", ""), data_ + "/lock");
             return data_;
         }, "lock is a link"},
    };
    for (const Case& c : cases) {
        for (bool windowed : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (windowed ? " (window)" : " (headless)"));
            fs::remove_all(data_);
            const std::string dir = c.make();
            const auto before = snapshot();
            std::vector<std::string> args = {"--data-dir", dir};
            if (!windowed) args.insert(args.end(), {"--headless", "--frames", "30"});
            const auto r = game(args, 60);
            EXPECT_EQ(r.exitCode, launcher::kExitBadFolder) << r.err;
            EXPECT_NE(r.err.find("cannot use the data folder"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
            EXPECT_EQ(snapshot(), before);
            if (fs::is_regular_file(dir)) {
                std::ifstream in(dir);
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "my notes");
            }
        }
    }
}

// With no display SDL fell back to an off-screen window: the game ran unseen and held the
// folder. Without a driver the user asked for, that is an error before the lock is taken.
TEST_F(CommandLine, AWindowedStartWithoutADisplayFailsBeforeTakingTheFolder) {
    // A display number nobody serves.
    int dead = 4071;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(dead))) ++dead;
    std::string deadDisplay = std::to_string(dead);
    deadDisplay.insert(0, 1, ':');
    struct Case {
        std::vector<std::string> env;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{}, "DISPLAY is not set"},
        {{"DISPLAY=" + deadDisplay}, "DISPLAY=" + deadDisplay + " cannot be reached"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        std::vector<std::string> args = {"/usr/bin/env", "-u", "SDL_VIDEODRIVER", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"};
        args.insert(args.end(), c.env.begin(), c.env.end());
        args.insert(args.end(), {testing_support::gameExecutable(), "--data-dir", data_});
        const auto r = runProcess(args, 30);
        EXPECT_EQ(r.exitCode, launcher::kExitFailed) << r.err;
        EXPECT_NE(r.err.find("no display to open the window on"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(data_)) << "the folder was never locked";
    }
}

// The default data folder follows the XDG rule (a relative XDG_DATA_HOME is ignored); with no
// standard folder at all the game says on stderr where it keeps the progress.
TEST_F(CommandLine, TheDefaultDataFolderFollowsTheXdgRuleAndTheFallbackIsNamed) {
    const std::string home = temp_.path() + "/home", cwd = temp_.path() + "/cwd";
    fs::create_directories(cwd);
    struct Case {
        std::vector<std::string> env;
        std::string folder;  // where the stores must land
        bool named;          // the fallback is named on stderr
    };
    const std::vector<Case> cases = {
        {{"XDG_DATA_HOME=" + temp_.path() + "/xdg", "HOME=" + home}, temp_.path() + "/xdg/letter-friends", false},
        {{"XDG_DATA_HOME=rel", "HOME=" + home}, home + "/.local/share/letter-friends", false},
        {{"XDG_DATA_HOME=rel"}, cwd + "/letter-friends", true},
        {{}, cwd + "/letter-friends", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        fs::remove_all(home);
        fs::remove_all(temp_.path() + "/xdg");
        fs::remove_all(cwd + "/letter-friends");
        fs::remove_all(cwd + "/rel");
        std::vector<std::string> args = {"/usr/bin/env", "-u", "HOME", "-u", "XDG_DATA_HOME", "-C", cwd};
        args.insert(args.end(), c.env.begin(), c.env.end());
        args.insert(args.end(), {testing_support::gameExecutable(), "--headless", "--frames", "30"});
        const auto r = runProcess(args, 60);
        EXPECT_EQ(r.exitCode, launcher::kExitOk) << r.err;
        EXPECT_TRUE(fs::exists(c.folder + "/lock")) << r.err;
        EXPECT_FALSE(fs::exists(cwd + "/rel"));
        EXPECT_EQ(r.err.find("progress is kept in " + c.folder + "\n") != std::string::npos, c.named) << r.err;
    }
}

// In a window the second copy shows why it closes; a tap ends it with the same code.
TEST(FolderInUse, ShowsTheReasonAndATapEndsTheProgram) {
    testing_support::TempDir dir;
    rt::Context ctx(rt::Settings{.dataDir = dir.path(), .seed = 1, .headless = true});
    auto screen = rt::make<launcher::FolderInUse>("/home/child/.local/share/letter-friends");
    ctx.stage().addChild(screen);
    bool shown = false;
    for (std::size_t i = 0; i < screen->children().size(); ++i)
        if (auto* t = dynamic_cast<rt::Text*>(screen->children()[i].get()))
            shown = shown || t->text().find("/home/child/.local/share/letter-friends") != std::string::npos;
    EXPECT_TRUE(shown);
    ctx.pointer().press({400, 420});
    ctx.pointer().release({400, 420});
    EXPECT_TRUE(ctx.app().exitRequested());
    EXPECT_EQ(ctx.app().exitCode(), launcher::kExitFolderInUse);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
