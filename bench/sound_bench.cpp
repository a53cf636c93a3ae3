// Recordings as a window plays them (a mixer that is heard): the game thread's cost of a
// first play, and what the recordings hold after the ten-letter script.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "launcher/Launcher.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/backend/headless/HeadlessRunner.h"
#include "runtime/backend/headless/Script.h"
#include "runtime/core/Context.h"
#include "runtime/core/Files.h"
#include "runtime/system/App.h"
#include "root/RootStatics.h"
#include "sound/SoundAssetTable.h"
#include "sound/YPSoundController.h"
#if __has_include("runtime/audio/SoundDecoder.h")
#include "runtime/audio/SoundDecoder.h"
#define HAVE_SOUND_DECODER 1
#endif

namespace {

const std::string& benchDataDir() {
    static const rt::files::ScratchFolder folder("lf-sound-bench");
    return folder.path();
}

// Not headless: the mixer is heard, so recordings are decoded as in a window.
rt::Settings heardSettings() {
    rt::Settings s;
    s.seed = 7;
    s.dataDir = benchDataDir();
    s.modulesDir = BENCH_MODULES_DIR;
    s.assetsDir = BENCH_ASSETS_DIR;
    return s;
}

std::string tenLetters() {
    std::ifstream f(std::string(BENCH_SOURCE_DIR) + "/scripts/ten_letters.txt");
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// CPU time of the calling thread: what a play costs the game thread, whatever else the
// machine runs.
double threadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * double(v.size() - 1))];
}

// Every effect with a file, each played once for the first time: the time playSound takes.
void BM_FirstPlay(benchmark::State& state) {
    for (auto _ : state) {
        rt::Context ctx(heardSettings());
        YPSoundController sc;
        std::vector<double> us, cpuUs, readyMs;
        std::set<std::string_view> seen;
        for (const SoundAssetRow& row : soundAssetRows()) {
            if (!sc.library().hasFile(row.asset) || !seen.insert(row.asset).second) continue;
            if (seen.size() > 120) break;
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = threadCpuUs();
            sc.playSound(row.id);
            cpuUs.push_back(threadCpuUs() - c0);
            us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
#ifdef HAVE_SOUND_DECODER
            // How late the play starts: until its samples are there.
            const rt::SoundAsset* a = sc.sounds[row.id]->asset();
            while (a && !a->decoded()) std::this_thread::yield();
            readyMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
#endif
            sc.stopAllSoundEffects();
        }
        for (const SoundAssetRow& row : musicAssetRows()) {
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = threadCpuUs();
            sc.playMusic(row.id);
            cpuUs.push_back(threadCpuUs() - c0);
            us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
        state.counters["plays"] = double(us.size());
        state.counters["median_us"] = percentile(us, 0.5);
        state.counters["p90_us"] = percentile(us, 0.9);
        state.counters["max_us"] = percentile(us, 1.0);
        state.counters["cpu_median_us"] = percentile(cpuUs, 0.5);
        state.counters["cpu_max_us"] = percentile(cpuUs, 1.0);
        if (!readyMs.empty()) {
            state.counters["ready_median_ms"] = percentile(readyMs, 0.5);
            state.counters["ready_max_ms"] = percentile(readyMs, 1.0);
        }
#ifdef HAVE_SOUND_DECODER
        rt::SoundDecoder::shared().wait();
#endif
    }
}
BENCHMARK(BM_FirstPlay)->Unit(benchmark::kMillisecond)->Iterations(1);

// The ten-letter script on the virtual clock with a heard mixer; the recordings' samples
// held at its end (the largest seen at any tick with the decoder's counter).
void BM_TenLettersRecordings(benchmark::State& state) {
    for (auto _ : state) {
        rt::files::ScratchFolder data("lf-sound-bench-run");
        rt::Settings s = heardSettings();
        s.dataDir = data.path();
        rt::Context ctx(s);
        auto launcher = launcher::start(ctx);
        rt::HeadlessRunner runner(ctx);
        rt::ScriptParse script = rt::parseScript(tenLetters());
        const std::uint64_t frames = script.actions.back().tick + 24;
        std::size_t next = 0;
        double peak = 0, heldMb = 0, maxTickMs = 0;
        while (runner.step() < frames) {
            for (; next < script.actions.size() && script.actions[next].tick <= runner.step() + 1; ++next)
                runner.perform(script.actions[next]);
            const auto t0 = std::chrono::steady_clock::now();
            runner.tick();
            maxTickMs = std::max(maxTickMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
#ifdef HAVE_SOUND_DECODER
            peak = std::max(peak, double(rt::decodedSampleBytes()) / (1 << 20));
#endif
        }
        // What the sound objects' recordings hold now (each recording once).
        if (YPSoundController* sc = GameStatics::S.soundController) {
            std::set<const rt::SoundAsset*> assets;
            for (int id = 0; id < sc->sounds.size(); ++id)
                if (CustomSound* c = sc->sounds[id]; c && c->asset()) assets.insert(c->asset());
            for (int id = 0; id < sc->musics.size(); ++id)
                if (CustomSound* c = sc->musics[id]; c && c->asset()) assets.insert(c->asset());
            for (const rt::SoundAsset* a : assets) heldMb += double(a->bytes()) / (1 << 20);
            state.counters["recordings"] = double(assets.size());
        }
        state.counters["held_MB"] = heldMb;
        state.counters["peak_MB"] = peak;
        state.counters["max_tick_ms"] = maxTickMs;
        ctx.app().exit(0);
    }
}
BENCHMARK(BM_TenLettersRecordings)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
