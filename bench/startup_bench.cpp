// Start-up costs: the first preloader frame, the sound controller, decoding every recording.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "launcher/Launcher.h"
#include "runtime/audio/Sound.h"
#include "runtime/core/Context.h"
#include "runtime/core/Files.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/time/Ticker.h"
#include "sound/SoundAssetTable.h"
#include "sound/YPSoundController.h"

namespace {

// One fresh data folder for the program's benchmarks, never one that others share.
const std::string& benchDataDir() {
    // The folder is made on the first call and kept until the program exits, so the returned
    // reference stays valid and the benchmarks below all start from the same data directory.
    static const rt::files::ScratchFolder folder("lf-startup-bench");
    return folder.path();
}

rt::Settings benchSettings() {
    rt::Settings s;
    s.headless = true;
    s.dataDir = benchDataDir();
    s.modulesDir = BENCH_MODULES_DIR;
    s.assetsDir = BENCH_ASSETS_DIR;
    return s;
}

// Resident set size of this process, in MB.
double residentMb() {
    // The first two fields of statm are total and resident size, both in pages. With 4096-byte
    // pages, 25600 resident pages give 100 MB; if the file can't be read the result is 0.
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    f >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_FirstPreloaderFrame(benchmark::State& state) {
    for (auto _ : state) {
        // Context, launcher and renderer are built inside the loop, so each pass pays for a whole
        // start and draws with a new renderer. Their destruction is timed as well.
        rt::Context ctx(benchSettings());
        auto launcher = launcher::start(ctx);
        ctx.ticker().tick();
        cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
        rt::Renderer renderer;
        renderer.render(ctx.stage(), frame);
        cairo_surface_destroy(frame);
        benchmark::DoNotOptimize(launcher.get());
    }
}
BENCHMARK(BM_FirstPreloaderFrame)->Unit(benchmark::kMillisecond);

void BM_SoundControllerCreation(benchmark::State& state) {
    // Built outside the loop so that only the controller's own construction and destruction are
    // timed.
    rt::Context ctx(benchSettings());
    for (auto _ : state) {
        YPSoundController controller;
        benchmark::DoNotOptimize(&controller);
    }
    state.counters["resident_MB"] = residentMb();
}
BENCHMARK(BM_SoundControllerCreation)->Unit(benchmark::kMillisecond);

// What decoding every recording at once would cost (the controller decodes on first play).
void BM_DecodeEveryRecording(benchmark::State& state) {
    rt::Context ctx(benchSettings());
    const std::string folder = std::string(BENCH_ASSETS_DIR) + "/sounds";
    double mb = 0;
    for (auto _ : state) {
        std::vector<rt::Ref<rt::SoundAsset>> all;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".ogg") continue;
            all.push_back(rt::SoundAsset::load(entry.path().stem().string(), entry.path().string()));
        }
        // Read while the vector still holds its references; after the closing brace they are
        // dropped and the figure could come out lower.
        mb = residentMb();
        state.counters["recordings"] = double(all.size());
    }
    state.counters["resident_MB"] = mb;
}
BENCHMARK(BM_DecodeEveryRecording)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
