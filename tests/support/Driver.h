#pragma once
// The headless driver of the whole program for tests: a fresh context with a
// virtual clock, a temporary data folder and a seed, the launcher on its stage.
#include <cstdint>
#include <memory>
#include <string>

#include "launcher/Launcher.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/backend/headless/HeadlessRunner.h"
#include "runtime/core/Context.h"
#include "runtime/store/LocalStore.h"
#include "support/TempDir.h"

namespace testing_support {

rt::Settings testSettings(const std::string& dataDir, std::uint64_t seed = 1);

class Driver {
public:
    struct Options {
        std::uint64_t seed = 1;
        bool startLauncher = true;
        std::string dataDir;  // empty: a fresh temp folder
        std::string modulesDir;  // empty: the build's modules
        launcher::MainClass::Platform platform{};
    };
    Driver();
    explicit Driver(Options options);
    ~Driver();

    rt::Context& ctx() { return *ctx_; }
    rt::HeadlessRunner& runner() { return *runner_; }
    launcher::Launcher* launcher() { return launcher_.get(); }
    const std::string& dataDir() const { return dataDir_; }

    void tick(int n = 1) { runner_->tick(n); }
    // Ticks until pred() holds or `limit` ticks have passed; returns pred().
    template <class Pred>
    bool tickUntil(Pred pred, int limit = 2400) {
        for (int i = 0; i < limit && !pred(); ++i) tick();
        return pred();
    }
    bool tap(const std::string& path) { return runner_->tap(path); }
    void tap(double x, double y) { runner_->tap(rt::Point{x, y}); }
    void press(double x, double y) { runner_->press(rt::Point{x, y}); }
    void move(double x, double y) { runner_->move(rt::Point{x, y}); }
    void release(double x, double y) { runner_->release(rt::Point{x, y}); }
    // By instance path, at the point a tap would take; false when the object is not on show.
    bool press(const std::string& path) { return runner_->press(path); }
    bool move(const std::string& path) { return runner_->move(path); }
    bool release(const std::string& path) { return runner_->release(path); }
    void swipe(int direction) { runner_->swipe(direction); }
    void back() { runner_->back(); }
    void deactivate() { runner_->deactivate(); }
    void activate() { runner_->activate(); }
    rt::DisplayObject* find(const std::string& path) { return runner_->find(path); }
    bool savePng(const std::string& file) { return runner_->shot(file); }

    const rt::SoundLog& sounds() { return ctx_->mixer().log(); }
    rt::LocalStore& store(const std::string& name) { return ctx_->stores().open(name); }

private:
    std::unique_ptr<TempDir> temp_;
    std::string dataDir_;
    std::unique_ptr<rt::Context> ctx_;
    std::unique_ptr<rt::HeadlessRunner> runner_;
    rt::Ref<launcher::Launcher> launcher_;
};

}  // namespace testing_support
