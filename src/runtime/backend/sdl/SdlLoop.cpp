#include "runtime/backend/sdl/SdlLoop.h"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/audio/SoundMixer.h"
#include "runtime/backend/TracePrinter.h"
#include "runtime/backend/sdl/AudioDevice.h"
#include "runtime/backend/sdl/SdlInput.h"
#include "runtime/backend/sdl/SdlWindow.h"
#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/system/App.h"
#include "runtime/system/DesktopBrowser.h"
#include "runtime/system/StageDialog.h"
#include "runtime/time/Ticker.h"

namespace rt {

namespace {

constexpr int kMaxCatchUpTicks = 5;

using Clock = std::chrono::steady_clock;

// Milliseconds since the process started (to the kernel's clock tick), -1 when unknown.
double msSinceProcessStart() {
    std::FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f) return -1;
    char buf[1024];
    const std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    // Field 22, counted after the command name's closing parenthesis (field 2).
    const char* p = std::strrchr(buf, ')');
    unsigned long long start = 0;
    if (!p || std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                          &start) != 1)
        return -1;
    timespec up{};
    clock_gettime(CLOCK_BOOTTIME, &up);
    return (double(up.tv_sec) + up.tv_nsec / 1e9 - double(start) / double(sysconf(_SC_CLK_TCK))) * 1000.0;
}

// SDL's video subsystem for the duration of the run.
class VideoSession {
public:
    VideoSession() {
        // The screen saver stays allowed unless the game asks to keep the screen awake.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // Touches arrive as finger events only; mouse echoes would press twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        if (!ok_) Log::error(std::string("window: SDL video: ") + SDL_GetError());
    }
    ~VideoSession() {
        if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    bool ok() const { return ok_; }

private:
    bool ok_;
};

// The app's requests to the desktop (keep-awake, pointer visibility), applied when they change.
class DesktopState {
public:
    explicit DesktopState(const App& app) : app_(app) {
        SDL_EnableScreenSaver();
        SDL_ShowCursor(SDL_ENABLE);
    }
    ~DesktopState() {
        SDL_EnableScreenSaver();
        SDL_ShowCursor(SDL_ENABLE);
    }
    void apply() {
        if (app_.keepAwake() != awake_) {
            awake_ = app_.keepAwake();
            if (awake_) SDL_DisableScreenSaver();
            else SDL_EnableScreenSaver();
        }
        if (app_.pointerVisible() != pointerShown_) {
            pointerShown_ = app_.pointerVisible();
            SDL_ShowCursor(pointerShown_ ? SDL_ENABLE : SDL_DISABLE);
        }
    }

private:
    const App& app_;
    bool awake_ = false;
    bool pointerShown_ = true;
};

// The recording stand-ins that a context starts with become the desktop's own forms;
// services the program installed itself stay.
void useDesktopServices(Context& ctx) {
    if (dynamic_cast<RecordingDialog*>(&ctx.dialog())) ctx.setDialog(std::make_unique<StageDialog>(ctx));
    if (dynamic_cast<RecordingBrowser*>(&ctx.browser())) ctx.setBrowser(std::make_unique<DesktopBrowser>());
}

// Why the video driver SDL chose shows nothing the user would see, or "" when it does.
std::string unseenDriver() {
    if (const char* asked = std::getenv("SDL_VIDEODRIVER"); asked && *asked) return {};
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy" && driver != "evdev") return {};
    auto named = [](const char* var) {
        std::string said = var;
        if (const char* v = std::getenv(var); v && *v) said.append("=").append(v).append(" cannot be reached");
        else said.append(" is not set");
        return said;
    };
    return "no display to open the window on (" + named("DISPLAY") + ", " + named("WAYLAND_DISPLAY") +
           "); start the game on a desktop, or use --headless";
}
}  // namespace

std::string missingDisplay() {
    VideoSession video;
    if (!video.ok()) return std::string("cannot open a window: ") + SDL_GetError();
    return unseenDriver();
}

int runWindowed(Context& ctx) {
    // Frame-sized buffers (rasters, snapshots, group surfaces) come and go with screens:
    // big blocks are mapped on their own and free memory goes back, so that a freed one
    // does not leave the heap that much larger (the default threshold grows with them).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
    VideoSession video;
    if (!video.ok()) return 1;
    // The display checked at start can be gone by now; SDL would fall back to a driver that
    // shows nothing.
    if (const std::string why = unseenDriver(); !why.empty()) {
        Log::error("window: " + why);
        return 1;
    }
    const Settings& s = ctx.settings();
    SdlWindow window;
    if (!window.open(s.gameName, s.windowWidth, s.windowHeight, s.fullscreen, s.renderer)) return 1;
    SdlInput input(ctx, [](void* w, int& width, int& height) { static_cast<SdlWindow*>(w)->windowSize(width, height); },
                   &window);
    Ticker& ticker = ctx.ticker();
    // --trace works in a window too: ticks are the ticker's; each new size of the frames
    // shown adds "window size WxH" once that frame is on the screen.
    std::unique_ptr<TracePrinter> trace;
    std::uint64_t traceSounds = 0;
    if (s.trace) {
        trace = std::make_unique<TracePrinter>(ctx, stdout, [&ticker] { return ticker.tickCount(); });
        traceSounds = ticker.addAfterTick([&trace] { trace->sounds(); });
    }
    int tracedW = 0, tracedH = 0;
    auto present = [&](Renderer& renderer) {
        const bool shown = window.present(ctx.stage(), renderer);
        if (trace && (window.shownWidth() != tracedW || window.shownHeight() != tracedH)) {
            tracedW = window.shownWidth();
            tracedH = window.shownHeight();
            Trace::event("window", "size " + std::to_string(tracedW) + "x" + std::to_string(tracedH));
        }
        return shown;
    };
    Renderer renderer;
    renderer.reuseWhileAnimating = true;
    // The first picture goes up before the audio device, whose drivers can be slow to try.
    if (present(renderer))
        Log::info("window: first picture " + std::to_string(std::lround(msSinceProcessStart())) + " ms after start");
    AudioDevice audio(ctx.mixer());
    // Muted for the whole run: no device and no audio thread; the loop moves the mixer on.
    if (s.mute) Log::info("audio: muted, no sound device opened");
    else if (!audio.open()) ctx.mixer().setSilent(true);
    useDesktopServices(ctx);
    DesktopState desktop(ctx.app());
    App& app = ctx.app();

    const auto tick = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / ticker.frameRate()));
    const double tickMs = 1000.0 / ticker.frameRate();
    bool warnedBehind = false;
    // Ticks fall due at fixed times; a frame is drawn only after a tick, and shown only
    // where the stage changed.
    Clock::time_point due = Clock::now() + tick;
    auto handle = [&](const SDL_Event& e) {
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) window.damaged();
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window.resized();
        }
        input.handle(e);
    };
    while (!app.exitRequested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (app.exitRequested()) break;
        // A link handler that has finished is collected at once, not at the next link.
        if (auto* browser = dynamic_cast<DesktopBrowser*>(&ctx.browser())) browser->reap();

        const Clock::time_point now = Clock::now();
        int ran = 0;
        // While deactivated the clock stands still; no backlog builds up.
        if (ticker.paused()) due = now + tick;
        while (now >= due && ran < kMaxCatchUpTicks && !app.exitRequested()) {
            ticker.tick();
            // Without any output device the mixer's channels still have to move on.
            if (!audio.isOpen()) ctx.mixer().advanceSilently(tickMs);
            due += tick;
            ++ran;
        }
        if (now >= due) {
            if (!warnedBehind) Log::warn("frame loop: running behind, dropping ticks");
            warnedBehind = true;
            due = now + tick;
        }
        desktop.apply();
        if (ran > 0 || window.needsShowing()) present(renderer);
        // Input wakes the loop at once (a lost picture is shown again before the tick);
        // otherwise it sleeps until the next tick is due.
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(due - Clock::now()).count();
        if (left > 0 && SDL_WaitEventTimeout(&e, int((left + 999) / 1000))) handle(e);
    }
    if (trace) ticker.removeAfterTick(traceSounds);
    return app.exitCode();
}

}  // namespace rt
