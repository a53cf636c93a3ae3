// The windowed backend: SDL events into runtime input, and the frame loop.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "runtime/audio/Sound.h"
#include "runtime/backend/sdl/SdlInput.h"
#include "runtime/backend/sdl/SdlLoop.h"
#include "runtime/backend/sdl/SdlWindow.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/render/Renderer.h"
#include "runtime/system/App.h"
#include "runtime/system/DesktopBrowser.h"
#include "runtime/system/StageDialog.h"
#include "runtime/time/Ticker.h"

namespace {

using namespace render_test;

// Feeds hand-built SDL events to the input layer and runs the real frame loop on SDL's dummy
// drivers. Pointer and back-key events wait in a queue until the next tick, while focus changes
// and quit act at once. The loop tests count ticks in an ENTER_FRAME listener, take their
// measurements at chosen ticks and end the run with exit(), whose code the run returns. The window
// surface test works without the loop and presents frames by hand.
TEST(WindowToStage, InvertsTheExactFitStretch) {
    struct Case {
        double wx, wy;
        int w, h;
        rt::Point stage;
    } cases[] = {
        {1600, 960, 1600, 960, {800, 480}},
        {1000, 480, 1000, 480, {800, 480}},
        {500, 240, 1000, 480, {400, 240}},
        {100, 300, 400, 600, {200, 240}},
        {0, 0, 1920, 1080, {0, 0}},
    };
    for (const auto& c : cases) {
        // Each axis is scaled on its own: (100, 300) in a 400 by 600 window gives 100 * 800 / 400
        // = 200 and 300 * 480 / 600 = 240.
        rt::Point p = rt::windowToStage(c.wx, c.wy, c.w, c.h, 800, 480);
        EXPECT_DOUBLE_EQ(p.x, c.stage.x);
        EXPECT_DOUBLE_EQ(p.y, c.stage.y);
    }
}

class SdlInputTest : public RenderTest {
protected:
    struct Seen {
        std::string type;
        rt::Point at;
    };
    std::vector<Seen> seen_;
    // The callback reports a fixed 1600 by 960 in place of a real window, so two window pixels
    // make one stage unit on both axes.
    rt::SdlInput input_{ctx_, [](void*, int& w, int& h) { w = 1600, h = 960; }, nullptr};

    void SetUp() override {
        for (auto type : {rt::PointerEvent::DOWN, rt::PointerEvent::UP, rt::PointerEvent::MOVE})
            stage().addEventListener(type, [this](rt::Event& e) {
                auto& p = static_cast<rt::PointerEvent&>(e);
                seen_.push_back({p.type(), {p.stageX, p.stageY}});
            });
    }
    void mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        // Tells a real mouse from the mouse events SDL makes out of touches, which carry
        // SDL_TOUCH_MOUSEID here.
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        input_.handle(e);
    }
    void mouseMove(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        input_.handle(e);
    }
    // SDL gives finger positions as fractions of the window: 0.5 across is pixel 800, which is 400
    // on the stage.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        input_.handle(e);
    }
    void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        input_.handle(e);
    }
    void key(SDL_Scancode sc, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat;
        input_.handle(e);
    }
};

TEST_F(SdlInputTest, MouseIsMappedToStageAndQueuedForTheNextTick) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 800, 480);
    mouseMove(1000, 500);
    mouseButton(SDL_MOUSEBUTTONUP, 1000, 500);
    // Nothing is delivered from inside handle(); listeners run when the ticker does.
    EXPECT_TRUE(seen_.empty());
    ctx_.ticker().tick();
    ASSERT_EQ(seen_.size(), 3u);
    EXPECT_EQ(seen_[0].type, rt::PointerEvent::DOWN);
    EXPECT_EQ(seen_[0].at, (rt::Point{400, 240}));
    EXPECT_EQ(seen_[1].type, rt::PointerEvent::MOVE);
    EXPECT_EQ(seen_[2].type, rt::PointerEvent::UP);
    // Window point (1000, 500) halved.
    EXPECT_EQ(seen_[2].at, (rt::Point{500, 250}));
}

TEST_F(SdlInputTest, ReleaseOutsideTheWindowArrivesAtTheLastPointInside) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100);
    mouseMove(200, 300);
    mouseMove(-50, 2000);  // outside, while the mouse is captured
    mouseButton(SDL_MOUSEBUTTONUP, -50, 2000);
    ctx_.ticker().tick();
    ASSERT_FALSE(seen_.empty());
    EXPECT_EQ(seen_.back().type, rt::PointerEvent::UP);
    // The last move inside was to (200, 300), which is (100, 150) on the stage. Clamping the
    // outside point to the window's edge would have given a different place.
    EXPECT_EQ(seen_.back().at, (rt::Point{100, 150}));

    // Focus lost while pressed: the press ends there too.
    seen_.clear();
    mouseButton(SDL_MOUSEBUTTONDOWN, 400, 400);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    // Losing focus also pauses the ticker, so focus comes back before the tick that delivers the
    // queue.
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    ctx_.ticker().tick();
    ASSERT_EQ(seen_.size(), 2u);
    EXPECT_EQ(seen_[1].type, rt::PointerEvent::UP);
    EXPECT_EQ(seen_[1].at, (rt::Point{200, 200}));
}

TEST_F(SdlInputTest, OnlyTheFirstFingerCountsAndMouseEchoesAreIgnored) {
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    // The echo of finger 7's own press. Counted as well, it would press twice.
    mouseButton(SDL_MOUSEBUTTONDOWN, 800, 480, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
    finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f);
    finger(SDL_FINGERUP, 8, 0.2f, 0.2f);
    finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f);
    finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    ctx_.ticker().tick();
    // Finger 7's press, move and release. Finger 8 came down while 7 was held, so its three events
    // are dropped.
    ASSERT_EQ(seen_.size(), 3u);
    EXPECT_EQ(seen_[0].at, (rt::Point{400, 240}));
    EXPECT_EQ(seen_[2].type, rt::PointerEvent::UP);
    EXPECT_EQ(seen_[2].at, (rt::Point{200, 240}));
}

TEST_F(SdlInputTest, BackKeysRunAtTheNextTicksInputPhase) {
    int backs = 0;
    ctx_.app().addEventListener(rt::KeyEvent::KEY_DOWN, [&](rt::Event& e) {
        if (static_cast<rt::KeyEvent&>(e).key == rt::KeyEvent::Key::Back) ++backs;
    });
    key(SDL_SCANCODE_ESCAPE);
    key(SDL_SCANCODE_ESCAPE, 1);  // auto-repeat is not a new press
    key(SDL_SCANCODE_AC_BACK);
    key(SDL_SCANCODE_A);
    EXPECT_EQ(backs, 0);
    ctx_.ticker().tick();
    // Escape and the back key count once each; the repeat and the letter add nothing.
    EXPECT_EQ(backs, 2);
}

TEST_F(SdlInputTest, WindowFocusAndMinimiseDriveActivation) {
    struct Step {
        Uint8 event;
        bool active;
    } steps[] = {{SDL_WINDOWEVENT_FOCUS_LOST, false}, {SDL_WINDOWEVENT_FOCUS_GAINED, true},
                 {SDL_WINDOWEVENT_MINIMIZED, false},  {SDL_WINDOWEVENT_RESTORED, true}};
    // No tick runs between the steps: activation changes inside handle(), and the ticker is paused
    // exactly while the app is inactive.
    for (auto s : steps) {
        window(s.event);
        EXPECT_EQ(ctx_.app().active(), s.active);
        EXPECT_EQ(ctx_.ticker().paused(), !s.active);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input_.handle(quit);
    EXPECT_TRUE(ctx_.app().exitRequested());
}

// A real run on SDL's dummy video driver: ticks at the ticker's rate until exit.
TEST_F(RenderTest, WindowedRunTicksUntilExit) {
    // Set before SDL starts its video. The last argument of 0 keeps a driver that the environment
    // already names.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    stage().addChild(rectShape(0, 0, 400, 240, 0xFF0000));
    int ticks = 0;
    // Not added to the stage: ENTER_FRAME reaches it all the same, as long as this reference keeps
    // it alive.
    auto counter = rt::make<rt::Container>();
    counter->addEventListener(rt::events::ENTER_FRAME, [&](rt::Event&) {
        if (++ticks == 6) ctx_.app().exit(3);
    });
    ctx_.settings().gameName = "Window test";
    EXPECT_EQ(rt::runWindowed(ctx_), 3);
    // exit() is called inside tick 6 and no further tick follows, so the listener's count and the
    // ticker's agree.
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(ctx_.ticker().tickCount(), 6u);
    // The recording stand-ins gave way to the desktop's services.
    EXPECT_NE(dynamic_cast<rt::StageDialog*>(&ctx_.dialog()), nullptr);
    EXPECT_NE(dynamic_cast<rt::DesktopBrowser*>(&ctx_.browser()), nullptr);
    // Asked after the loop has returned: the dialog needs the stage, not a running window.
    ctx_.dialog().ask("Exit", "Do you want to exit?", "YES!", "NO!", nullptr);
    EXPECT_NE(stage().getChildByName("dialog"), nullptr) << "the question is drawn over the stage";
}

// Muted, the window opens no audio device; the loop moves the channels on by the ticks.
TEST_F(RenderTest, MutedWindowedRunOpensNoAudioDeviceAndKeepsSoundsMoving) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ctx_.settings().mute = true;
    auto tone = rt::make<rt::SoundAsset>("Tone", std::vector<float>(2 * 48000, 0.25f));
    rt::Ref<rt::SoundChannel> ch;
    int ticks = 0;
    // Starts as true, so the test fails if the run ends before the reading below is taken.
    bool audioInit = true;
    double at = 0;
    auto probe = rt::make<rt::Container>();
    probe->addEventListener(rt::events::ENTER_FRAME, [&](rt::Event&) {
        ++ticks;
        if (ticks == 2) ch = tone->play(0, 0);
        // The channel moves on after a tick's listeners have run, so tick 14 sees the advance of
        // ticks 2 to 13: twelve steps of 1000 / 24 ms, 500 ms in total.
        if (ticks == 14) {
            // Read while the loop is still running, since SDL may be shut down by the time
            // runWindowed returns.
            audioInit = SDL_WasInit(SDL_INIT_AUDIO) != 0;
            at = ch ? ch->positionMs() : -1;
            ctx_.app().exit();
        }
    });
    EXPECT_EQ(rt::runWindowed(ctx_), 0);
    EXPECT_FALSE(audioInit);
    // Started in tick 2, moved on after ticks 2..13.
    EXPECT_NEAR(at, 12 * 1000.0 / 24, 0.1);
}

// Through the window surface a frame is shown only after a change, and its pixels are
// those of the stage as it is now.
TEST_F(RenderTest, WindowSurfaceShowsOnlyChangedFrames) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    {
        // The inner block destroys the window before the video subsystem it depends on is shut
        // down.
        rt::SdlWindow window;
        ASSERT_TRUE(window.open("Surface test", 400, 240, false, rt::WindowRenderer::Software));
        EXPECT_NE(window.output()->description().find("window surface"), std::string::npos);
        auto square = rectShape(0, 0, 100, 100, 0xFF0000);
        stage().addChild(square);
        rt::Renderer renderer;
        auto pixel = [&](int x, int y) {
            SDL_Surface* s = SDL_GetWindowSurface(window.handle());
            // The pitch is in bytes, so dividing by 4 turns it into 32-bit pixels per row. The
            // mask drops the top byte, which isn't part of the colour compared here.
            return static_cast<const std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF;
        };
        EXPECT_TRUE(window.present(stage(), renderer));
        EXPECT_FALSE(window.present(stage(), renderer)) << "a still stage shows nothing";
        square->x = 200;  // layout 200..300 is window 100..150
        EXPECT_TRUE(window.present(stage(), renderer));
        EXPECT_EQ(pixel(120, 20), 0xFF0000u);
        // Window (20, 20) is layout (40, 40), where the square was before the move, so the old
        // place must be repainted too.
        EXPECT_EQ(pixel(20, 20), 0x000000u);
        EXPECT_FALSE(window.present(stage(), renderer));
        // The scene hasn't changed, so without this call the next present would show nothing.
        window.damaged();
        EXPECT_TRUE(window.present(stage(), renderer)) << "lost pixels are shown again";
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Keep-awake and the pointer's visibility follow the app while the window runs;
// services the program installed itself stay.
TEST_F(RenderTest, WindowedRunCarriesKeepAwakeAndPointerRequestsToTheDesktop) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    struct OwnBrowser : rt::Browser {
        bool open(const std::string&) override { return false; }
    };
    auto browser = std::make_unique<OwnBrowser>();
    // Ownership moves to the context below; this plain pointer is kept to compare identity after
    // the run.
    rt::Browser* own = browser.get();
    ctx_.setBrowser(std::move(browser));
    struct Seen {
        SDL_bool screenSaver;
        int cursor;
    };
    std::vector<Seen> seen;
    int ticks = 0;
    auto probe = rt::make<rt::Container>();
    probe->addEventListener(rt::events::ENTER_FRAME, [&](rt::Event&) {
        ++ticks;
        // At most five ticks run between two applications of the requests.
        if (ticks == 2) {
            ctx_.app().setKeepAwake(true);
            ctx_.app().setPointerVisible(false);
        } else if (ticks == 10) {
            // SDL_QUERY reads the cursor state without changing it.
            seen.push_back({SDL_IsScreenSaverEnabled(), SDL_ShowCursor(SDL_QUERY)});
            ctx_.app().setKeepAwake(false);
            ctx_.app().setPointerVisible(true);
        } else if (ticks == 20) {
            seen.push_back({SDL_IsScreenSaverEnabled(), SDL_ShowCursor(SDL_QUERY)});
            ctx_.app().exit();
        }
    });
    EXPECT_EQ(rt::runWindowed(ctx_), 0);
    ASSERT_EQ(seen.size(), 2u);
    // Keeping the display awake means that SDL's screen saver is switched off, so the flag is the
    // reverse of the request.
    EXPECT_EQ(seen[0].screenSaver, SDL_FALSE);
    EXPECT_EQ(seen[0].cursor, SDL_DISABLE);
    EXPECT_EQ(seen[1].screenSaver, SDL_TRUE);
    EXPECT_EQ(seen[1].cursor, SDL_ENABLE);
    // The program's browser is still the one in use, while the dialog it didn't install was
    // replaced by the stage's own.
    EXPECT_EQ(&ctx_.browser(), own);
    EXPECT_NE(dynamic_cast<rt::StageDialog*>(&ctx_.dialog()), nullptr);
}

}  // namespace
