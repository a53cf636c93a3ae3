// The desktop browser: xdg-open started directly with the address as its one argument,
// anything but an http(s) address refused and logged.
#include "runtime/system/DesktopBrowser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/backend/sdl/SdlLoop.h"
#include "runtime/core/Context.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/system/App.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

using testing_support::LogCapture;

namespace {

// Records every argument vector instead of starting anything.
struct FakeSpawn {
    std::vector<std::vector<std::string>> calls;
    // What the next start returns, paired with the errno below. Both are read at call time, so a
    // test can switch from success to failure after the browser has been built.
    pid_t result = 4242;
    int error = 0;
    rt::DesktopBrowser::Spawn fn() {
        // The returned function points back at this recorder, so the recorder must outlive the
        // browser that holds the function.
        return [this](char* const argv[]) -> pid_t {
            std::vector<std::string> args;
            for (int i = 0; argv[i]; ++i) args.emplace_back(argv[i]);
            calls.push_back(std::move(args));
            // Set last, since building the argument list above may allocate and disturb errno.
            errno = error;
            return result;
        };
    }
};

TEST(DesktopBrowser, StartsXdgOpenWithTheAddressAloneAndRefusesTheRest) {
    LogCapture log;
    FakeSpawn spawn;
    rt::DesktopBrowser browser(spawn.fn());
    // A shell would split this at & and ; and run the $(id) part. Arriving as one unchanged
    // argument shows that the text was not interpreted on the way.
    const std::string url = "https://example.org/a?b=1&c=$(id);d";
    EXPECT_TRUE(browser.open(url));
    ASSERT_EQ(spawn.calls.size(), 1u);
    EXPECT_EQ(spawn.calls[0], (std::vector<std::string>{"xdg-open", url}));
    EXPECT_TRUE(log.lines.empty());

    // The third entry holds a good address, but its leading -e would read as an option to the
    // handler, so it has to be refused as a whole.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "-e https://example.org", ""}) {
        log.lines.clear();
        EXPECT_FALSE(browser.open(bad)) << bad;
        ASSERT_EQ(log.lines.size(), 1u) << bad;
        EXPECT_NE(log.lines[0].find("refused"), std::string::npos);
    }
    EXPECT_EQ(spawn.calls.size(), 1u) << "a refused address starts nothing";

    log.lines.clear();
    // Imitates a start that fails: -1 with ENOENT. Unlike a refused address this one does reach
    // the spawn function, and the single log line names the program that was missing.
    spawn.result = -1;
    spawn.error = ENOENT;
    EXPECT_FALSE(browser.open("http://example.org")) << "no handler installed";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("xdg-open"), std::string::npos);
}

// The real spawn, with a stand-in xdg-open first on PATH that writes down its arguments.
class SpawnedHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path script = dir_ / "xdg-open";
        // Writes one argument per line into args.part and renames it when finished, so args is
        // either absent or complete when a test reads it.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << (dir_ / "args").string()
                              << ".part\"\nmv \"" << (dir_ / "args").string() << ".part\" \"" << (dir_ / "args").string()
                              << "\"\n";
        // The stream creates a plain file; without the execute bit the search along PATH could not
        // start it.
        fs::permissions(script, fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath_.c_str(), 1);
    }
    // The stand-in's recorded arguments once it has exited (empty after a timeout).
    std::vector<std::string> argsOnceDone(rt::DesktopBrowser& browser) {
        // Polls for at most ten seconds. The test calls reap() itself here because no frame loop
        // is running to collect the child.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (browser.pendingChildren() > 0 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            browser.reap();
        }
        std::vector<std::string> lines;
        std::ifstream in(dir_ / "args");
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    testing_support::TempDir scratch_{"rt-browser"};
    // Initialised from scratch_, so it must stay declared after it.
    const fs::path dir_{scratch_.path()};
    std::string oldPath_;
};

TEST_F(SpawnedHandlerTest, AddressArrivesVerbatimAndNothingInItRuns) {
    rt::DesktopBrowser browser;
    // ${IFS} would give a shell the blank that touch needs without a literal space in the address.
    // If a shell did expand this, the file pwned would appear in the scratch folder.
    const std::string url = "https://example.org/x?a=$(touch${IFS}" + (dir_ / "pwned").string() + ")&b=`id`;c|d";
    ASSERT_TRUE(browser.open(url));
    EXPECT_EQ(argsOnceDone(browser), (std::vector<std::string>{url}));
    EXPECT_EQ(browser.pendingChildren(), 0u) << "the finished handler was reaped";
    EXPECT_FALSE(fs::exists(dir_ / "pwned")) << "no shell ever read the address";
}

// A finished handler used to stay a zombie until the next link was opened: the window's
// frame loop now collects it as soon as it has exited.
TEST_F(SpawnedHandlerTest, TheWindowLoopCollectsAFinishedHandlerAtOnce) {
    // The final 0 keeps a driver already chosen in the environment and fills in the dummy one
    // otherwise, so the loop can run without a display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing_support::TempDir data;
    rt::Context ctx(rt::Settings{.dataDir = data.path(), .seed = 1});
    auto owned = std::make_unique<rt::DesktopBrowser>();
    // Taken before the move: the context owns the browser from then on, and the test keeps
    // watching it through this plain pointer.
    rt::DesktopBrowser* browser = owned.get();
    ctx.setBrowser(std::move(owned));
    int ticks = 0;
    auto probe = rt::make<rt::Container>();
    ctx.stage().addChild(probe);
    probe->addEventListener(rt::events::ENTER_FRAME, [&](rt::Event&) {
        // The first tick opens the link and later ticks just look at the count. The test never
        // calls reap() here, so a drop to zero must come from the window loop. A failed ASSERT
        // leaves just this handler; the loop still ends, at the latest on tick 240.
        if (++ticks == 1) ASSERT_TRUE(browser->open("https://example.org/"));
        else if (browser->pendingChildren() == 0 || ticks == 240) ctx.app().exit();
    });
    EXPECT_EQ(rt::runWindowed(ctx), 0);
    EXPECT_EQ(browser->pendingChildren(), 0u) << "still waiting after " << ticks << " ticks";
    // Reaching 240 would mean the loop was ended by the limit and not by the handler being
    // collected.
    EXPECT_LT(ticks, 240);
}

}  // namespace
