/*
 * Builds the services of one run, takes them down again, and keeps the list that decides which
 * context is current. The constructor ties them together with callbacks: the ticker pumps queued
 * pointer input, and the mixer reads its time from the tick count. A new context becomes current
 * at once; when the current one ends, the newest one left takes over.
 */
#include "runtime/core/Context.h"

#include <cassert>
#include <chrono>
#include <vector>

#include "runtime/audio/SoundMixer.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerInput.h"
#include "runtime/store/LocalStore.h"
#include "runtime/system/App.h"
#include "runtime/system/ClassSpace.h"
#include "runtime/system/ModuleLoader.h"
#include "runtime/system/Services.h"
#include "runtime/time/Ticker.h"

namespace rt {

namespace {
// Live contexts, oldest first; the last is current. Never freed: contexts may end at exit.
std::vector<Context*>& live() {
    static auto* contexts = new std::vector<Context*>;
    return *contexts;
}
}  // namespace

Context::Context(Settings settings) : settings_(std::move(settings)) {
    live().push_back(this);
    // Zero asks for a seed from the clock. Setting the lowest bit keeps the result from being zero
    // (1000 becomes 1001), and storing it in the settings lets the seed in use be read back.
    if (settings_.seed == 0)
        settings_.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1;
    random_.reseed(settings_.seed);
    stage_ = make<Stage>();
    ticker_ = std::make_unique<Ticker>(*stage_, settings_.frameRate > 0 ? settings_.frameRate : 24);
    pointer_ = std::make_unique<PointerInput>(*stage_, *ticker_);
    ticker_->addInputPump([this] { pointer_->dispatchQueued(); });
    mixer_ = std::make_unique<SoundMixer>();
    mixer_->setClock([this] { return ticker_->tickCount(); });
    if (settings_.mute) mixer_->setMasterVolume(0);
    // Nothing is heard: the recordings' lengths keep time, their samples are never decoded.
    mixer_->setSilent(settings_.headless || settings_.mute);
    SoundMixer::setCurrent(mixer_.get());
    classes_ = std::make_unique<ClassSpace>();
    modules_ = std::make_unique<ModuleLoader>(*this);
    stores_ = std::make_unique<StoreRegistry>(settings_.resolvedDataDir());
    app_ = make<App>(*this);
    dialog_ = std::make_unique<RecordingDialog>();
    browser_ = std::make_unique<RecordingBrowser>();
    analytics_ = std::make_unique<LogAnalytics>();
}

Context::~Context() {
    // The stage is disposed while the ticker, mixer and stores still exist, since members are
    // destroyed only after this body.
    stage_->dispose();
    ticker_->releaseDisposed();
    stores_->flushAll();
    // Must precede the lookup, or the newest context would find itself. The mixer is handed on
    // only if this context's own is current, so ending an older context leaves a newer one's mixer
    // in place.
    std::erase(live(), this);
    Context* now = currentOrNull();
    if (SoundMixer::current() == mixer_.get()) SoundMixer::setCurrent(now ? &now->mixer() : nullptr);
}

Context& Context::current() {
    Context* c = currentOrNull();
    assert(c && "no runtime context");
    return *c;
}

Context* Context::currentOrNull() { return live().empty() ? nullptr : live().back(); }

void Context::setDialog(std::unique_ptr<Dialog> d) { dialog_ = std::move(d); }
void Context::setBrowser(std::unique_ptr<Browser> b) { browser_ = std::move(b); }
void Context::setAnalytics(std::unique_ptr<Analytics> a) { analytics_ = std::move(a); }

}  // namespace rt
