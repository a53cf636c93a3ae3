#include "runtime/core/Context.h"

#include <cassert>
#include <chrono>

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
Context* g_current = nullptr;
}

Context::Context(Settings settings) : settings_(std::move(settings)), previous_(g_current) {
    g_current = this;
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
    stage_->dispose();
    ticker_->releaseDisposed();
    stores_->flushAll();
    if (SoundMixer::current() == mixer_.get()) SoundMixer::setCurrent(nullptr);
    g_current = previous_;
}

Context& Context::current() {
    assert(g_current && "no runtime context");
    return *g_current;
}

Context* Context::currentOrNull() { return g_current; }

void Context::setDialog(std::unique_ptr<Dialog> d) { dialog_ = std::move(d); }
void Context::setBrowser(std::unique_ptr<Browser> b) { browser_ = std::move(b); }
void Context::setAnalytics(std::unique_ptr<Analytics> a) { analytics_ = std::move(a); }

}  // namespace rt
