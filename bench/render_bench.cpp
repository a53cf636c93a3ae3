// Tick plus draw of a busy screen: 40 gradient shapes, 10 large letters, 5 emoji
// pictures and a full-stage circular mask (the iris), at the layout size and at
// 1920 x 1080, with the renderer's cache on and off; the same screen with scale and
// alpha animations as the real screens have, drawn as the window draws (only what
// changed, rasters reused while they animate); and the screen holding still.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "art/Letters.h"
#include "art/Paint.h"
#include "art/Palette.h"
#include "art/Pictures.h"
#include "runtime/core/Context.h"
#include "runtime/core/Files.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/time/Ticker.h"

// Fontconfig keeps its caches to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using namespace rt;

constexpr const char* kPictures[] = {"apple", "iquana", "frog", "sun", "engine"};

Ref<Shape> gradientBlob(int i) {
    auto s = make<Shape>();
    const double r = 30 + (i * 37) % 70;
    const art::Rgb colour = art::kRainbow[i % art::kRainbow.size()];
    art::outlineFor(s->graphics, colour, 4);
    art::puffyFill(s->graphics, colour, {-r, -r, 2 * r, 2 * r});
    if (i % 2) {
        s->graphics.drawCircle(0, 0, r);
    } else {
        s->graphics.drawRoundRect(-r, -r * 0.7, 2 * r, 1.4 * r, r);
    }
    s->graphics.endFill();
    s->x = (i * 97) % 800;
    s->y = (i * 61) % 480;
    return s;
}

enum class Motion { Still, Sideways, Animated };

// The screen under an iris; an enter-frame listener moves a third of its children
// each tick, as a lively screen does. Animated: another third pulses in scale (as the
// Play button does, over 18 ticks) and every fifth child fades in and out.
Ref<Container> busyScreen(Stage& stage, Motion motion) {
    auto screen = make<Container>();
    auto bg = make<Shape>();
    bg->graphics.beginLinearGradient({{0, 0x8FD3FF}, {0.7, 0xE0F4FF}, {0.71, 0x7CCB5A}, {1, 0x4E9E3A}}, 0, 0, 0, 480);
    bg->graphics.drawRect(0, 0, 800, 480);
    bg->graphics.endFill();
    screen->addChild(bg);
    for (int i = 0; i < 39; ++i) screen->addChild(gradientBlob(i));
    for (int i = 0; i < 10; ++i) {
        auto letter = art::letterShape(std::string(1, char('A' + i * 2)), 150, {art::kRainbow[i % 8]});
        letter->x = 60 + i * 75;
        letter->y = i % 2 ? 270 : 110;
        screen->addChild(letter);
    }
    for (int i = 0; i < 5; ++i) {
        auto p = art::picture(kPictures[i], 120);
        p->x = 100 + i * 150;
        p->y = 390;
        screen->addChild(p);
    }
    auto iris = make<Shape>();
    iris->graphics.beginFill(0);
    iris->graphics.drawCircle(400, 240, 420);
    iris->graphics.endFill();
    stage.addChild(screen);
    stage.addChild(iris);
    screen->setMask(iris);
    if (motion == Motion::Still) return screen;
    // Listeners are called through copies: the count lives outside.
    auto frame = std::make_shared<int>(0);
    screen->addEventListener(events::ENTER_FRAME, [s = screen.get(), motion, frame](Event&) {
        const double phase = std::sin(2 * M_PI * (++*frame % 18) / 18.0);
        for (int i = 1; i < s->numChildren(); ++i) {
            DisplayObject* o = s->getChildAt(i);
            if (i % 3 == 1) o->x = std::fmod(o->x + 3, 800.0);
            if (motion != Motion::Animated) continue;
            if (i % 3 == 2) o->scaleX = o->scaleY = 1 + 0.07 * phase;
            if (i % 5 == 0) o->alpha = 0.6 + 0.3 * phase;
        }
    });
    return screen;
}

void report(benchmark::State& state, Renderer& renderer, const Renderer::Stats& before, int w, int h) {
    const double frames = double(state.iterations());
    const auto& after = renderer.stats();
    state.counters["cacheMB"] = double(renderer.cache().bytes()) / (1 << 20);
    state.counters["rastersPerFrame"] = double(after.rasterised - before.rasterised) / frames;
    state.counters["reusedPerFrame"] = double(after.reused - before.reused) / frames;
    state.counters["transformedPerFrame"] = double(after.transformed - before.transformed) / frames;
    state.counters["blitMpxPerFrame"] = double(after.blitPixels - before.blitPixels) / frames / 1e6;
    state.counters["drawnShare"] = double(after.drawnPixels - before.drawnPixels) / frames / (double(w) * h);
}

// With LF_RENDER_BENCH_FRAMES=FILE, each benchmark's screen is drawn for 40 ticks afresh
// and a hash of every frame's pixels is appended to FILE (the last frame as FILE-NAME.png):
// two builds draw the same pixels when their files match.
void dumpFrames(const std::string& name, Motion motion, int w, int h, int mode) {
    const char* file = std::getenv("LF_RENDER_BENCH_FRAMES");
    if (!file || !*file) return;
    // The benchmark library runs each benchmark more than once (calibration, repetitions).
    static std::set<std::string> dumped;
    if (!dumped.insert(name).second) return;
    rt::files::ScratchFolder data("lf-render-bench");
    Context ctx(Settings{.dataDir = data.path(), .seed = 1, .headless = true});
    busyScreen(ctx.stage(), motion);
    Renderer renderer;
    renderer.setCaching(mode != 0);
    renderer.reuseWhileAnimating = mode == 2;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    std::FILE* out = std::fopen(file, "a");
    for (int i = 0; i < 40; ++i) {
        ctx.ticker().tick();
        if (mode == 2) renderer.renderChanges(ctx.stage(), target);
        else renderer.render(ctx.stage(), target);
        cairo_surface_flush(target);
        std::uint64_t hash = 0xcbf29ce484222325ull;
        const unsigned char* bits = cairo_image_surface_get_data(target);
        for (std::size_t k = 0, n = std::size_t(cairo_image_surface_get_stride(target)) * std::size_t(h); k < n; ++k)
            hash = (hash ^ bits[k]) * 0x100000001b3ull;
        if (out) std::fprintf(out, "%s frame %d %016llx\n", name.c_str(), i, static_cast<unsigned long long>(hash));
    }
    if (out) std::fclose(out);
    cairo_surface_write_to_png(target, (std::string(file) + "-" + name + ".png").c_str());
    cairo_surface_destroy(target);
}

// cached: 0 every leaf drawn from scratch, 1 the cache with exact raster keys and whole
// frames, 2 as the window draws (changes only, rasters reused while animating).
void runBusy(benchmark::State& state, Motion motion) {
    const int w = int(state.range(0)), h = int(state.range(1));
    const int mode = int(state.range(2));
    rt::files::ScratchFolder data("lf-render-bench");
    Context ctx(Settings{.dataDir = data.path(), .seed = 1, .headless = true});
    Ref<Container> screen = busyScreen(ctx.stage(), motion);
    Renderer renderer;
    renderer.setCaching(mode != 0);
    renderer.reuseWhileAnimating = mode == 2;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Warm up over a whole pulse: fonts loaded, caches filled.
    for (int i = 0; i < 20; ++i) {
        ctx.ticker().tick();
        renderer.render(ctx.stage(), target);
    }
    const auto before = renderer.stats();
    for (auto _ : state) {
        ctx.ticker().tick();
        if (mode == 2) renderer.renderChanges(ctx.stage(), target);
        else renderer.render(ctx.stage(), target);
    }
    report(state, renderer, before, w, h);
    cairo_surface_destroy(target);
    const char* kinds[] = {"still", "sideways", "animated"};
    dumpFrames(std::string(kinds[int(motion)]) + "-" + std::to_string(w) + "x" + std::to_string(h) + "-cached" +
                   std::to_string(mode),
               motion, w, h, mode);
}

void BM_BusyFrame(benchmark::State& state) { runBusy(state, Motion::Sideways); }
void BM_AnimatedFrame(benchmark::State& state) { runBusy(state, Motion::Animated); }
void BM_StillFrame(benchmark::State& state) { runBusy(state, Motion::Still); }

BENCHMARK(BM_BusyFrame)
    ->ArgNames({"w", "h", "cached"})
    ->Args({800, 480, 1})
    ->Args({1920, 1080, 1})
    ->Args({800, 480, 0})
    ->Args({1920, 1080, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimatedFrame)
    ->ArgNames({"w", "h", "cached"})
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 2})
    ->Args({800, 480, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StillFrame)
    ->ArgNames({"w", "h", "cached"})
    ->Args({1280, 800, 2})
    ->Args({1920, 1080, 2})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
