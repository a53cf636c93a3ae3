#include "runtime/backend/sdl/SdlLoop.h"

#include <SDL.h>

#include <string>

#include "runtime/audio/SoundMixer.h"
#include "runtime/backend/sdl/AudioDevice.h"
#include "runtime/backend/sdl/SdlInput.h"
#include "runtime/backend/sdl/SdlWindow.h"
#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/system/App.h"
#include "runtime/system/DesktopBrowser.h"
#include "runtime/system/StageDialog.h"
#include "runtime/time/Ticker.h"

namespace rt {

namespace {

constexpr int kMaxCatchUpTicks = 5;

double nowMs() { return double(SDL_GetPerformanceCounter()) * 1000.0 / double(SDL_GetPerformanceFrequency()); }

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

}  // namespace

int runWindowed(Context& ctx) {
    VideoSession video;
    if (!video.ok()) return 1;
    const Settings& s = ctx.settings();
    SdlWindow window;
    if (!window.open(s.gameName, s.windowWidth, s.windowHeight, s.fullscreen)) return 1;
    SdlInput input(ctx, [](void* w, int& width, int& height) { static_cast<SdlWindow*>(w)->windowSize(width, height); },
                   &window);
    AudioDevice audio(ctx.mixer());
    audio.open();
    useDesktopServices(ctx);
    DesktopState desktop(ctx.app());
    Renderer renderer;
    Ticker& ticker = ctx.ticker();
    App& app = ctx.app();

    const double tickMs = 1000.0 / ticker.frameRate();
    double last = nowMs(), pending = 0;
    bool warnedBehind = false;
    while (!app.exitRequested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) input.handle(e);
        if (app.exitRequested()) break;

        const double now = nowMs();
        pending += now - last;
        last = now;
        // While deactivated the clock stands still; no backlog builds up.
        if (ticker.paused()) pending = 0;
        int ran = 0;
        while (pending >= tickMs && ran < kMaxCatchUpTicks && !app.exitRequested()) {
            ticker.tick();
            // Without any output device the mixer's channels still have to move on.
            if (!audio.isOpen()) ctx.mixer().advanceSilently(tickMs);
            pending -= tickMs;
            ++ran;
        }
        if (pending >= tickMs) {
            if (!warnedBehind) Log::warn("frame loop: running behind, dropping ticks");
            warnedBehind = true;
            pending = 0;
        }
        desktop.apply();
        window.present(ctx.stage(), renderer);

        const double wait = tickMs - pending - (nowMs() - now);
        if (wait >= 1) SDL_Delay(static_cast<Uint32>(wait));
    }
    return app.exitCode();
}

}  // namespace rt
