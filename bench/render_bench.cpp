// Tick plus draw of a busy screen: gradient shapes, big letters, emoji pictures and a
// full-stage circular mask, at the layout size and at 1920 x 1080, cached and uncached.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <string>

#include "runtime/core/Context.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Text.h"
#include "runtime/render/Renderer.h"
#include "runtime/time/Ticker.h"

namespace {

using namespace rt;

const char* kPictures[] = {"\xF0\x9F\x8D\x8E\xEF\xB8\x8F", "\xF0\x9F\xA6\x8E\xEF\xB8\x8F", "\xF0\x9F\x90\xB8\xEF\xB8\x8F",
                           "\xF0\x9F\x8C\x9E\xEF\xB8\x8F", "\xF0\x9F\x9A\x82\xEF\xB8\x8F"};

Ref<Shape> gradientBlob(int i) {
    auto s = make<Shape>();
    double r = 30 + (i * 37) % 70;
    s->graphics.lineStyle(4, 0x553311);
    s->graphics.beginRadialGradient({{0, 0xFFF3A0}, {1, std::uint32_t(0x40A0FF + i * 0x050301)}}, 0, 0, r, -r / 3, -r / 3);
    if (i % 2) {
        s->graphics.drawCircle(0, 0, r);
    } else {
        s->graphics.drawRoundRect(-r, -r * 0.7, 2 * r, 1.4 * r, r / 2);
    }
    s->graphics.endFill();
    s->x = (i * 97) % 800;
    s->y = (i * 61) % 480;
    return s;
}

// Builds the screen; an enter-frame listener moves things about as a lively screen does.
Ref<Container> busyScreen(Stage& stage) {
    auto screen = make<Container>();
    auto bg = make<Shape>();
    bg->graphics.beginLinearGradient({{0, 0x8FD3FF}, {0.7, 0xE0F4FF}, {0.71, 0x7CCB5A}, {1, 0x4E9E3A}}, 0, 0, 0, 480);
    bg->graphics.drawRect(0, 0, 800, 480);
    screen->addChild(bg);
    for (int i = 0; i < 39; ++i) screen->addChild(gradientBlob(i));
    for (int i = 0; i < 10; ++i) {
        auto t = make<Text>(std::string(1, char('A' + i * 2)), 200, 0xE84A5F);
        t->outlineWidth = 4;
        t->restyle();
        t->x = 20 + i * 78;
        t->y = i % 2 ? 200 : 20;
        screen->addChild(t);
    }
    for (int i = 0; i < 5; ++i) {
        auto p = make<Text>(kPictures[i], 110);
        p->x = 40 + i * 150;
        p->y = 330;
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
    Context ctx(Settings{.dataDir = "/tmp/render-bench", .seed = 1, .headless = true});
    Ref<Container> screen = busyScreen(ctx.stage());
    Renderer renderer;
    renderer.setCaching(cached);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Warm up: fonts loaded, caches filled.
    for (int i = 0; i < 3; ++i) {
        ctx.ticker().tick();
        renderer.render(ctx.stage(), target);
    }
    for (auto _ : state) {
        ctx.ticker().tick();
        renderer.render(ctx.stage(), target);
    }
    state.counters["cacheMB"] = double(renderer.cache().bytes()) / (1 << 20);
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
