// Cost per tick of the real welcome screen with its pulsing Play button, reached through
// the launcher as a child would, at window sizes: a tick, then what the window draws.
// "whole": the whole frame every tick, raster keys exact (how frames were drawn before);
// "changes": only what changed, rasters reused while the scale animates.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <string>

#include "launcher/Launcher.h"
#include "runtime/backend/headless/HeadlessRunner.h"
#include "runtime/core/Context.h"
#include "runtime/core/Files.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

rt::Settings benchSettings(const rt::files::ScratchFolder& data) {
    rt::Settings s;
    s.headless = true;
    s.seed = 7;
    s.dataDir = data.path();
    s.modulesDir = BENCH_MODULES_DIR;
    s.assetsDir = BENCH_ASSETS_DIR;
    return s;
}

// Through the preloader's start button and both intro skips to the welcome at rest.
bool reachWelcome(rt::HeadlessRunner& run) {
    auto waitFor = [&](const char* path) {
        for (int i = 0; i < 600 && !run.find(path); ++i) run.tick();
        return run.find(path) != nullptr;
    };
    if (!waitFor("bar.bar.start2")) return false;
    run.tick(30);
    run.tap("bar.bar.start2");
    run.tick(24);
    if (!waitFor("skipBtn")) return false;
    run.tap("skipBtn");
    run.tick(40);
    if (!waitFor("skipBtn")) return false;
    run.tap("skipBtn");
    run.tick(72);
    return waitFor("BtnPlay");
}

void BM_WelcomeTick(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    const bool changes = state.range(2) != 0;
    rt::files::ScratchFolder data("lf-welcome-bench");
    rt::Context ctx(benchSettings(data));
    auto launcher = launcher::start(ctx);
    rt::HeadlessRunner run(ctx);
    if (!reachWelcome(run)) {
        state.SkipWithError("the welcome screen was not reached");
        return;
    }
    rt::Renderer renderer;
    renderer.reuseWhileAnimating = changes;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Warm up over a whole pulse, drawn as measured: every raster the loop needs is made.
    for (int i = 0; i < 24; ++i) {
        run.tick();
        if (changes) renderer.renderChanges(ctx.stage(), target);
        else renderer.render(ctx.stage(), target);
    }
    const auto before = renderer.stats();
    for (auto _ : state) {
        run.tick();
        if (changes) renderer.renderChanges(ctx.stage(), target);
        else renderer.render(ctx.stage(), target);
    }
    const double frames = double(state.iterations());
    const auto& after = renderer.stats();
    state.counters["drawnShare"] = double(after.drawnPixels - before.drawnPixels) / frames / (double(w) * h);
    state.counters["rastersPerTick"] = double(after.rasterised - before.rasterised) / frames;
    state.counters["transformedPerTick"] = double(after.transformed - before.transformed) / frames;
    state.counters["reusedPerTick"] = double(after.reused - before.reused) / frames;
    state.counters["cacheMB"] = double(renderer.cache().bytes()) / (1 << 20);
    cairo_surface_destroy(target);
}

BENCHMARK(BM_WelcomeTick)
    ->ArgNames({"w", "h", "changes"})
    ->Args({1280, 800, 0})
    ->Args({1280, 800, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
