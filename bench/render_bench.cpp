// Tick plus draw of a busy screen: 40 gradient shapes, 10 large letters, 5 emoji
// pictures and a full-stage circular mask (the iris), at the layout size and at
// 1920 x 1080, with the renderer's cache on and off.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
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

// The screen under an iris; an enter-frame listener moves a third of its children
// each tick, as a lively screen does.
Ref<Container> busyScreen(Stage& stage) {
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
    screen->addEventListener(events::ENTER_FRAME, [s = screen.get()](Event&) {
        for (int i = 1; i < s->numChildren(); i += 3) {
            DisplayObject* o = s->getChildAt(i);
            o->x = std::fmod(o->x + 3, 800.0);
        }
    });
    return screen;
}

void BM_BusyFrame(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    const bool cached = state.range(2) != 0;
    rt::files::ScratchFolder data("lf-render-bench");
    Context ctx(Settings{.dataDir = data.path(), .seed = 1, .headless = true});
    Ref<Container> screen = busyScreen(ctx.stage());
    Renderer renderer;
    renderer.setCaching(cached);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Warm up: fonts loaded, caches filled.
    for (int i = 0; i < 3; ++i) {
        ctx.ticker().tick();
        renderer.render(ctx.stage(), target);
    }
    const auto before = renderer.stats();
    for (auto _ : state) {
        ctx.ticker().tick();
        renderer.render(ctx.stage(), target);
    }
    const double frames = double(state.iterations());
    state.counters["cacheMB"] = double(renderer.cache().bytes()) / (1 << 20);
    state.counters["rastersPerFrame"] = double(renderer.stats().rasterised - before.rasterised) / frames;
    state.counters["reusedPerFrame"] = double(renderer.stats().reused - before.reused) / frames;
    state.counters["blitMpxPerFrame"] = double(renderer.stats().blitPixels - before.blitPixels) / frames / 1e6;
    cairo_surface_destroy(target);
}

BENCHMARK(BM_BusyFrame)
    ->ArgNames({"w", "h", "cached"})
    ->Args({800, 480, 1})
    ->Args({1920, 1080, 1})
    ->Args({800, 480, 0})
    ->Args({1920, 1080, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
