// The real executable in a window on a virtual X server without a window manager: clicked
// with xdotool from the preloader to a letter's first step, its window looked at with
// import and compared with the frames the headless driver draws for the same screens.
#include <cairo.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "launcher/FolderInUse.h"
#include "runtime/backend/headless/Frame.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/store/FolderLock.h"
#include "root/RootStatics.h"
#include "support/Driver.h"
#include "support/Process.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The full path of a program on PATH, empty when there is none.
std::string onPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const std::string p = (dir.empty() ? "." : dir) + "/" + tool;
        if (access(p.c_str(), X_OK) == 0) return p;
    }
    return {};
}

pid_t spawn(const std::vector<std::string>& argv, int outFd, const std::string& errFile) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0) posix_spawn_file_actions_adddup2(&fa, outFd, 1);
    else posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, args[0], &fa, nullptr, args.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

// A child process whose standard output is read line by line.
class Child {
public:
    ~Child() { stop(); }
    bool start(const std::vector<std::string>& argv, const std::string& errFile) {
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) return false;
        pid_ = spawn(argv, out[1], errFile);
        close(out[1]);
        out_ = out[0];
        return pid_ > 0;
    }
    // Reads until a line from index `from` on contains `text`, or `seconds` pass.
    bool waitFor(const std::string& text, double seconds, std::size_t from = 0) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            for (std::size_t i = from; i < lines_.size(); ++i)
                if (lines_[i].find(text) != std::string::npos) return true;
            from = std::max(from, lines_.size());
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0 || !readSome(int(left))) return false;
        }
    }
    std::size_t mark() const { return lines_.size(); }
    // Ends the child; its exit code, or -1 when a signal ended it.
    int stop(int signal = SIGKILL) {
        if (out_ >= 0) close(out_);
        out_ = -1;
        if (pid_ <= 0) return code_;
        kill(pid_, signal);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return -1;
    }
    // Waits up to `seconds` for the child to end by itself, then ends it.
    int wait(double seconds) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        while (pid_ > 0 && Clock::now() < until) {
            const pid_t r = waitpid(pid_, &status, WNOHANG);
            if (r == pid_) {
                code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                pid_ = -1;
            } else {
                readSome(20);
            }
        }
        return pid_ > 0 ? stop() : code_;
    }
    std::string transcript() const {
        std::string all;
        for (const auto& l : lines_)
            if (l.find(" sound ") == std::string::npos) all += l + "\n";
        return all;
    }

private:
    bool readSome(int ms) {
        pollfd p{out_, POLLIN, 0};
        if (out_ < 0 || poll(&p, 1, ms) <= 0) return out_ >= 0;
        char buf[4096];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) {
            close(out_);
            out_ = -1;
            return false;
        }
        pending_.append(buf, std::size_t(n));
        for (std::size_t nl; (nl = pending_.find('\n')) != std::string::npos; pending_.erase(0, nl + 1))
            lines_.push_back(pending_.substr(0, nl));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int code_ = -1;
    std::string pending_;
    std::vector<std::string> lines_;
};

// An X server of its own (Xvfb picks a free display number), with this process's DISPLAY
// pointing at it and SDL left to find it.
class VirtualScreen {
public:
    explicit VirtualScreen(const std::string& xvfb) {
        int fds[2];
        if (pipe(fds) != 0) return;
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        pid_ = spawn({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, -1,
                     "/dev/null");
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (pid_ > 0 && poll(&p, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return;
        display_ = ":" + number;
        setenv("DISPLAY", display_.c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~VirtualScreen() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

struct Tools {
    std::string xvfb = onPath("Xvfb"), xdotool = onPath("xdotool"), import = onPath("import");
    bool present() const { return !xvfb.empty() && !xdotool.empty() && !import.empty(); }
};

// A shot of a window as cairo reads it (RGB24), null when import failed.
struct Shot {
    cairo_surface_t* s = nullptr;
    ~Shot() {
        if (s) cairo_surface_destroy(s);
    }
    int width() const { return s ? cairo_image_surface_get_width(s) : 0; }
    int height() const { return s ? cairo_image_surface_get_height(s) : 0; }
    std::uint32_t at(int x, int y) const {
        const auto* row = cairo_image_surface_get_data(s) + std::ptrdiff_t(y) * cairo_image_surface_get_stride(s);
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    }
};

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!tools_.present()) GTEST_SKIP() << "needs Xvfb, xdotool and import (ImageMagick)";
        screen_.emplace(tools_.xvfb);
        ASSERT_FALSE(screen_->display().empty()) << "Xvfb did not start";
    }

    std::string tool(const std::vector<std::string>& argv) {
        const auto r = testing_support::runProcess(argv, 30);
        EXPECT_EQ(r.exitCode, 0) << argv[0] << " " << argv[1] << ": " << r.err;
        return r.out;
    }
    // The game's window, once it is mapped.
    std::string windowId() {
        const auto until = Clock::now() + std::chrono::seconds(30);
        while (Clock::now() < until) {
            const auto r = testing_support::runProcess({tools_.xdotool, "search", "--name", "^Letter Friends$"}, 30);
            if (r.exitCode == 0 && !r.out.empty()) return r.out.substr(0, r.out.find('\n'));
            usleep(50000);
        }
        return {};
    }
    void click(const std::string& wid, rt::Point at) {
        tool({tools_.xdotool, "mousemove", "--window", wid, std::to_string(int(std::lround(at.x))),
              std::to_string(int(std::lround(at.y))), "click", "1"});
    }
    void shoot(const std::string& wid, Shot& shot) {
        const std::string file = temp_.path() + "/shot.png";
        unlink(file.c_str());
        if (testing_support::runProcess({tools_.import, "-window", wid, "png:" + file}, 30).exitCode != 0) return;
        shot.s = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(shot.s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(shot.s);
            shot.s = nullptr;
        }
    }
    // Share of a 24 x 16 grid of probes where the window shows what `expected` holds.
    static double agreement(const Shot& shot, const rt::BitmapData& expected) {
        if (shot.width() != expected.width() || shot.height() != expected.height()) return 0;
        int same = 0, all = 0;
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 24; ++i, ++all) {
                const int x = (2 * i + 1) * shot.width() / 48, y = (2 * j + 1) * shot.height() / 32;
                const std::uint32_t a = shot.at(x, y), e = expected.getPixel32(x, y) & 0xFFFFFF;
                bool near = true;
                for (int k = 0; k < 24; k += 8) near = near && std::abs(int((a >> k) & 0xFF) - int((e >> k) & 0xFF)) <= 40;
                same += near;
            }
        return double(same) / all;
    }
    // Waits until the window shows `expected` (at its size) on at least `share` of the probes.
    ::testing::AssertionResult showsSoon(const std::string& wid, const rt::BitmapData& expected, double share = 0.9) {
        double best = 0;
        int w = 0, h = 0;
        const auto until = Clock::now() + std::chrono::seconds(30);
        while (Clock::now() < until) {
            Shot shot;
            shoot(wid, shot);
            w = shot.width();
            h = shot.height();
            best = std::max(best, agreement(shot, expected));
            if (best >= share) return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the window (" << w << "x" << h << ") matched " << best << " of the probes of a "
                                             << expected.width() << "x" << expected.height() << " frame";
    }
    static rt::Point scaled(rt::Point stage, int w, int h) { return {stage.x * w / 800, stage.y * h / 480}; }

    Tools tools_;
    testing_support::TempDir temp_;
    std::optional<VirtualScreen> screen_;
};

// The road to A's first step as the headless driver takes it: where each tap lands, and
// the frames the step shows at two window sizes.
struct Road {
    struct Tap {
        std::string path;
        rt::Point at;
        std::string then;  // the trace line that shows the tap was taken
    };
    std::vector<Tap> taps;
    Tap panel;
    rt::Ref<rt::BitmapData> step800, step1000;
};

Road headlessRoad() {
    resetGameStatics();
    Road road;
    testing_support::Driver::Options o;
    o.seed = 7;
    testing_support::Driver d(o);
    std::vector<std::string> trace;
    rt::Trace::setSink([&](std::string_view cat, std::string_view text) { trace.push_back(std::string(cat) + " " + std::string(text)); });
    auto seen = [&](const std::string& line, std::size_t from) {
        return std::find(trace.begin() + std::ptrdiff_t(from), trace.end(), line) != trace.end();
    };
    // Taps `path` (again each second while it is not yet live) until the trace shows `then`.
    auto take = [&](const std::string& path, const std::string& then) {
        const std::size_t from = trace.size();
        for (int attempt = 0; attempt < 20 && !seen(then, from); ++attempt) {
            if (!d.tickUntil([&] { return d.find(path) != nullptr; }, 600)) break;
            const auto at = d.runner().pointOn(d.find(path));
            if (!at) break;
            if (road.taps.empty() || road.taps.back().then != then) road.taps.push_back({path, *at, then});
            d.tap(path);
            d.tickUntil([&] { return seen(then, from); }, 24);
        }
        EXPECT_TRUE(seen(then, from)) << path << " never led to " << then;
    };
    take("bar.bar.start2", "launcher GameState play");
    take("skipBtn", "launcher host Yoppa");
    take("skipBtn", "root GameState menu");
    take("BtnPlay", "root GameState selection");
    take("btnOption1", "screen removed AgePopup");
    take("btn_A", "screen made YPStep1");
    EXPECT_TRUE(d.tickUntil([&] { return d.find("btnNext") != nullptr; }, 600));
    d.tick(48);
    road.step800 = rt::renderFrame(d.ctx().stage(), 800, 480);
    road.step1000 = rt::renderFrame(d.ctx().stage(), 1000, 600);
    // The panel's button answers with a sound.
    const auto& sounds = d.sounds().entries();
    const std::size_t from = sounds.size();
    if (auto at = d.runner().pointOn(d.find("pannelBtn"))) road.panel = {"pannelBtn", *at, ""};
    d.tap("pannelBtn");
    d.tick(2);
    for (std::size_t i = from; i < sounds.size() && road.panel.then.empty(); ++i)
        if (sounds[i].action == rt::SoundLogEntry::Action::Play) road.panel.then = "sound play " + sounds[i].asset + " ";
    EXPECT_FALSE(road.panel.then.empty()) << "the panel's button played nothing";
    rt::Trace::setSink({});
    return road;
}

TEST_F(RealWindow, ClickedThroughToALetterAndResizedItShowsTheFramesAndMapsTheClicks) {
    const Road road = headlessRoad();
    resetGameStatics();
    ASSERT_FALSE(HasFailure());

    Child game;
    ASSERT_TRUE(game.start({testing_support::gameExecutable(), "--seed", "7", "--trace", "--renderer", "software",
                            "--data-dir", temp_.path() + "/data"},
                           temp_.path() + "/stderr"));
    ASSERT_TRUE(game.waitFor("window size 800x480", 60)) << game.transcript();
    const std::string wid = windowId();
    ASSERT_FALSE(wid.empty());
    ASSERT_TRUE(game.waitFor("launcher load Intro", 60)) << game.transcript();

    // A tap that comes before its button is live does nothing: each is tried again until
    // taken (or its screen went on by itself since the last one was).
    for (const Road::Tap& tap : road.taps) {
        const std::size_t from = game.mark();
        bool taken = false;
        for (int attempt = 0; attempt < 12 && !taken; ++attempt) {
            click(wid, tap.at);
            taken = game.waitFor(tap.then, 3, from);
        }
        ASSERT_TRUE(taken) << tap.path << " never led to '" << tap.then << "'\n" << game.transcript();
    }
    EXPECT_TRUE(showsSoon(wid, *road.step800));

    tool({tools_.xdotool, "windowsize", wid, "1000", "600"});
    ASSERT_TRUE(game.waitFor("window size 1000x600", 30)) << game.transcript();
    EXPECT_TRUE(showsSoon(wid, *road.step1000));

    // Clicks land where the stretched frame shows the button.
    const std::size_t from = game.mark();
    click(wid, scaled(road.panel.at, 1000, 600));
    EXPECT_TRUE(game.waitFor(road.panel.then, 10, from)) << road.panel.then << "\n" << game.transcript();
}

// Without a window manager a full-screen window once stayed at the layout size while its
// frames were drawn for the desktop, so the screen showed their top-left part. The second
// copy's "Already open!" screen is still, so every probe must agree.
TEST_F(RealWindow, FullScreenWithoutAWindowManagerShowsTheWholeFrameAtTheDesktopSize) {
    const std::string data = temp_.path() + "/data";
    rt::FolderLock lock;
    ASSERT_EQ(lock.acquire(data), rt::FolderLock::Result::Held);
    Child game;
    ASSERT_TRUE(game.start({testing_support::gameExecutable(), "--fullscreen", "--trace", "--data-dir", data},
                           temp_.path() + "/stderr"));
    // The desktop's size as SDL reports it (the server's 1280 x 800, or a size its screen
    // configuration names while it settles): the frames must fill the window at that size.
    ASSERT_TRUE(game.waitFor("window size ", 60)) << game.transcript();
    int width = 0, height = 0;
    {
        const std::string all = game.transcript();
        const auto at = all.find("window size ");
        ASSERT_EQ(std::sscanf(all.c_str() + at, "window size %dx%d", &width, &height), 2) << all;
    }
    EXPECT_GT(width, 800) << "drawn for the desktop, not the layout";
    rt::Ref<rt::BitmapData> expected;
    {
        rt::Context ctx(rt::Settings{.dataDir = temp_.path() + "/other", .seed = 1, .headless = true});
        ctx.stage().addChild(rt::make<launcher::FolderInUse>(data));
        expected = rt::renderFrame(ctx.stage(), width, height);
    }
    const std::string wid = windowId();
    ASSERT_FALSE(wid.empty());
    EXPECT_TRUE(showsSoon(wid, *expected, 0.98));
    // A click anywhere ends the second copy with its own code.
    click(wid, {width * 0.9, height * 0.9});
    EXPECT_EQ(game.wait(30), 3) << game.transcript();
}

}  // namespace
