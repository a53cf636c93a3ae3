/*
 * Runs the program from the preloader to the hosted game. The constructor puts up the preloader
 * clips, which call back into playBar1, loadModule and gameLoadSuccess as their timelines advance;
 * a hosted module later calls loadGame to have itself replaced. Both rounds share moduleName_,
 * loader_ and loadedObject_: the name picks the file to load and the class to create from it, and
 * the created object receives the store code, Main() and the back key.
 */
#include "launcher/MainClass.h"

#include "launcher/BarDisplay.h"
#include "launcher/ClassLoader.h"
#include "launcher/LauncherConfig.h"
#include "launcher/OrientationGuard.h"
#include "launcher/PreloaderAnimation.h"
#include "launcher/PreloaderScenery.h"
#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Text.h"
#include "runtime/system/App.h"
#include "runtime/system/Services.h"
#include "root/HostedModule.h"

namespace launcher {

namespace cfg = config;

MainClass::MainClass() : MainClass(Platform{}) {}

MainClass::MainClass(Platform platform)
    : rt::Clip(1), platform_(std::move(platform)), moduleName_(cfg::kIntroModule) {
    name = "launcher";
    rt::Context& c = rt::ctx();
    rt::App& app = c.app();

    if (platform_.analytics) {
        c.analytics().setup(std::string(cfg::kAnalyticsTrackingId));
        c.analytics().trackScreen(std::string(cfg::kLaunchScreenView));
    }
    // A processor given in Platform replaces the machine's own description, and only an exact
    // match counts. The result is kept because handleActive needs it again on each activation.
    arm_ = platform_.processor.value_or(app.processorDescription()) == cfg::kGuardedProcessor;
    if (arm_) guardOrientation();

    // The listeners capture a weak reference, so they do not keep the launcher alive and do
    // nothing once it is gone.
    rt::WeakRef<MainClass> self(this);
    rt::ListenOptions own;
    own.owner = this;
    app.addEventListener(rt::events::ACTIVATE, [self](rt::Event&) {
        if (MainClass* m = self.get()) m->handleActive();
    }, own);
    app.addEventListener(rt::events::DEACTIVATE, [self](rt::Event&) {
        if (MainClass* m = self.get()) m->handleDeactive();
    }, own);

    // The stage is the 800 x 480 layout stretched to the window (width and height
    // independently), so nothing outside that rectangle is ever shown.
    mc2_ = rt::make<PreloaderScenery>();
    mc2_->name = "mc2";
    addChild(mc2_);
    bar_ = rt::make<BVQ_Brevvo_preloader_animationpre_21>();
    bar_->name = "bar";
    addChild(bar_);
    gtext_ = rt::make<rt::Text>("", 14, 0x4A6A3A);
    gtext_->name = "gtext";
    gtext_->x = 742;
    gtext_->y = 456;
    addChild(gtext_);
    checkOs();

    app.addEventListener(rt::KeyEvent::KEY_DOWN, [self](rt::Event& e) {
        if (MainClass* m = self.get()) m->onBackPressed(e);
    }, own);
    setState(std::string(cfg::kStateIntro));
}

void MainClass::checkOs() {
    osType = std::string(cfg::kOsType);
    gtext_->setText(osType);
}

// ---- Preloader

void MainClass::playBar1() {
    // removePreloader sets bar_ to null, so a call that comes after it has no effect.
    if (!bar_) return;
    auto* barClip = bar_->childAs<rt::Clip>("bar");
    if (!barClip) return;
    barClip->gotoAndPlay(2);
    // Started in the same call so that both timelines run in step; the bar still plays if bar1 is
    // absent.
    if (auto* echo = bar_->childAs<rt::Clip>("bar1")) echo->gotoAndPlay(2);
}

bool MainClass::preloaderShown() const {
    return bar_ && bar_->parent() == this && bar_->childAs<Velm_preloader_BarDisplay_sg_gfxprecopy_24>("bar");
}

void MainClass::removePreloader() {
    // The list holds its own references, so each part stays alive through its dispose(). A part no
    // longer on the launcher is skipped, and clearing both members makes a repeated call harmless.
    for (rt::Ref<rt::DisplayObject> part : {rt::Ref<rt::DisplayObject>(mc2_), rt::Ref<rt::DisplayObject>(bar_)})
        if (part && part->parent() == this) part->dispose();
    bar_ = nullptr;
    mc2_ = nullptr;
}

// ---- Loading and hosting

void MainClass::loadModule() {
    ++loadRequests_;
    // Replaces the current loader, and gameLoadSuccess asks only this one for the class. The
    // listeners are attached before load() is called so that its report cannot be missed.
    loader_ = rt::make<ClassLoader>();
    rt::WeakRef<MainClass> self(this);
    rt::ListenOptions own;
    own.owner = this;
    loader_->addEventListener(ClassLoader::LOAD_ERROR, [self](rt::Event&) {
        if (MainClass* m = self.get()) m->loadErrorHandler();
    }, own);
    loader_->addEventListener(ClassLoader::CLASS_LOADED, [self](rt::Event&) {
        if (MainClass* m = self.get()) m->classLoadedHandler();
    }, own);
    rt::Trace::event("launcher", "load " + moduleName_);
    loader_->load(moduleName_);
}

void MainClass::loadErrorHandler() {
    // A failed load is only logged and traced. The module on show, the preloader and GameState
    // stay as they were, and no new request is made.
    rt::Log::error(cfg::kLoadErrorText);
    rt::Trace::event("launcher", "error " + std::string(cfg::kLoadErrorText));
}

void MainClass::classLoadedHandler() {
    if (preloaderShown()) {
        // The bars leave for "loadsuccess" now, or from frame 179 where they wait.
        for (const char* n : {"bar", "bar1"})
            if (auto* b = bar_->childAs<rt::Clip>(n)) b->gotoAndPlay("loadsuccess");
        // Hosting is left to the preloader, which calls gameLoadSuccess itself, so the module does
        // not appear before the bar is complete.
        return;
    }
    // Without a preloader the swap happens at once: the old module is disposed before the new one
    // is created, and GameState goes through "menu" to "play".
    removeGame();
    gameLoadSuccess();
}

void MainClass::gameLoadSuccess() {
    if (!loader_) return;
    ClassLoader::Class cls = loader_->getClass(moduleName_);
    // Each early return comes before any change, so a missing class or an empty object leaves the
    // preloader in place and GameState untouched. getClass has already logged a missing class.
    if (!cls) return;
    rt::Ref<rt::DisplayObject> module = cls();
    if (!module) return;
    // Must be set before the steps below, because hosted() reads it.
    loadedObject_ = module;
    addChild(module);
    rt::Trace::event("launcher", "host " + moduleName_);
    if (!hosted()) rt::Log::warn("launcher: " + moduleName_ + " offers no hosted-module operations");
    // The store code is handed over before Main() runs, so the module can rely on it from its
    // start.
    setOSDefinitions();
    removePreloader();
    if (HostedModule* m = hosted()) m->Main();
    setState(std::string(cfg::kStatePlay));
}

void MainClass::removeGame() {
    if (loadedObject_ && loadedObject_->parent() == this) {
        // Moved to a local first, so code that runs during dispose() already finds no module
        // hosted.
        rt::Ref<rt::DisplayObject> gone = std::move(loadedObject_);
        loadedObject_ = nullptr;
        gone->dispose();
        rt::ctx().app().reclaimMemory();
    }
    setState(std::string(cfg::kStateMenu));
}

void MainClass::setOSDefinitions() {
    // With osType "android" the table gives "GP", with "amazon" it gives "AZS"; an osType that is
    // not in the table keeps the default.
    std::string code(cfg::kDefaultStoreCode);
    for (const cfg::StoreCode& row : cfg::kStoreCodes)
        if (row.os == osType) code = row.code;
    setPortal(code);
}

void MainClass::setPortal(const std::string& code) {
    if (HostedModule* m = hosted()) m->setPortal(code);
}

// Null both when nothing is hosted and when the hosted object is not a HostedModule, so callers
// need a single check.
HostedModule* MainClass::hosted() const { return dynamic_cast<HostedModule*>(loadedObject_.get()); }

void MainClass::setState(const std::string& state) {
    GameState = state;
    rt::Trace::event("launcher", "GameState " + state);
}

// ---- Calls from the modules

void MainClass::loadGame() {
    // The name changes as soon as the load is requested, while the old module is still on show.
    // From here trackScreen already uses the new prefix, joined without a separator.
    moduleName_ = std::string(cfg::kGameModule);
    loadModule();
}

void MainClass::trackScreen(const std::string& type) {
    if (platform_.analytics) rt::ctx().analytics().trackScreen(moduleName_ + type);
}

void MainClass::closeGame(bool force) {
    if (force) {
        rt::Trace::event("launcher", "exit");
        rt::ctx().app().exit(0);
        return;
    }
    showModalExitQuestionDialog();
}

void MainClass::showPopup() { ++screenNumber; }

void MainClass::showModalExitQuestionDialog() {
    rt::WeakRef<MainClass> self(this);
    rt::ctx().dialog().ask(std::string(cfg::kExitTitle), std::string(cfg::kExitMessage), std::string(cfg::kExitYes),
                           std::string(cfg::kExitNo), [self](const std::string& chosen) {
                               MainClass* m = self.get();
                               // The answer may arrive after the launcher has been disposed or
                               // freed, so both are checked. Any answer other than the yes text
                               // leaves the program running.
                               if (m && !m->isDisposed() && chosen == cfg::kExitYes) m->closeGame(true);
                           });
}

// ---- Device events

void MainClass::onBackPressed(rt::Event& e) {
    auto* key = dynamic_cast<rt::KeyEvent*>(&e);
    if (!key || key->key != rt::KeyEvent::Key::Back) return;
    // Consumed: the platform's own back action (leaving the program) never runs.
    e.preventDefault();
    // With no module hosted, back asks the exit question; otherwise the module decides what back
    // does.
    if (!loadedObject_) {
        closeGame(false);
        return;
    }
    if (GameState == cfg::kStatePlay)
        if (HostedModule* m = hosted()) m->onBackPressed_Game();
}

void MainClass::handleActive() {
    rt::ctx().app().setKeepAwake(true);
    if (arm_) guardOrientation();
}

void MainClass::handleDeactive() {
    // Each module pauses itself.
}

void MainClass::guardOrientation() {
    // Called at start and again on each activation; this check keeps it to one listener.
    if (orientationSub_.active()) return;
    rt::WeakRef<MainClass> self(this);
    rt::ListenOptions opts;
    opts.owner = this;
    opts.key = "orientationGuard";
    orientationSub_ = rt::ctx().app().addEventListener(rt::OrientationEvent::CHANGING, [self](rt::Event& e) {
        if (MainClass* m = self.get()) m->onOrientationChanging(e);
    }, opts);
}

bool MainClass::orientationGuarded() const { return orientationSub_.active(); }

void MainClass::onOrientationChanging(rt::Event& e) {
    auto* o = dynamic_cast<rt::OrientationEvent*>(&e);
    if (!o) return;
    const rt::Stage& stage = rt::ctx().stage();
    // Cancelling the event refuses the turn; the decision depends on the current stage size and
    // both orientations.
    if (orientation::cancelsChange(stage.stageWidth(), stage.stageHeight(), o->beforeOrientation, o->afterOrientation))
        e.preventDefault();
}

}  // namespace launcher
