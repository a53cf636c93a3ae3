/*
 * Runs the root clip from start to disposal. Main() creates the sound controller, subscribes to
 * activation and loads the intro; when the intro ends, is skipped or cannot be loaded, the welcome
 * screen follows. From then on the current state decides what the back key does and which volumes
 * return on activation, both read from the screen table. Screens are made and ended through their
 * table rows, so that each one is traced. The settings in `S` are shared with code outside the
 * root, which reads them without an instance.
 */
#include "shell/Yoppa.h"

#include <algorithm>

#include "links/URLHandler.h"
#include "progress/GameData.h"
#include "progress/StarData.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/system/App.h"
#include "runtime/system/ClassSpace.h"
#include "runtime/system/ModuleLoader.h"
#include "root/GameHost.h"
#include "shell/IrisTransition.h"
#include "shell/ScreenTable.h"
#include "root/ScreenTrace.h"
#include "shell/Screens.h"
#include "shell/Skip.h"
#include "sound/Sounds.h"
#include "sound/YPSoundController.h"
#include "steps/framework/StepProfile.h"

// Starts with the object itself, so a root finds itself; null, or a chain of parents without a
// Yoppa, gives null.
GameRoot* GameRoot::of(const rt::DisplayObject* o) {
    for (; o; o = o->parent()) {
        if (auto* y = dynamic_cast<const Yoppa*>(o)) return const_cast<Yoppa*>(y);
    }
    return nullptr;
}

namespace {

// Searches depth first through the containers below `o` for the root that has `screen` in one of
// its fields.
GameRoot* rootHolding(const rt::DisplayObject& screen, rt::DisplayObject* o) {
    if (auto* y = dynamic_cast<GameRoot*>(o); y && y->holds(screen)) return y;
    if (auto* c = dynamic_cast<rt::Container*>(o))
        for (const auto& child : c->children())
            if (GameRoot* y = rootHolding(screen, child.get())) return y;
    return nullptr;
}

}  // namespace

// A screen has no parent yet while its init() runs ahead of addChild(), so climbing the parents
// fails then. The search down from the stage covers that case, and without a context the answer is
// null.
GameRoot* GameRoot::holding(const rt::DisplayObject& screen) {
    if (GameRoot* r = of(&screen)) return r;
    auto* ctx = rt::Context::currentOrNull();
    return ctx ? rootHolding(screen, &ctx->stage()) : nullptr;
}

Yoppa::Yoppa() : rt::Clip(1) {
    name = "Yoppa";
    // `S` is static and outlives a root, so the lists are emptied first; otherwise a second root
    // would append to the first one's names. They run from "gift1" to "gift26", and likewise for
    // the other two.
    S.giftArray.clear();
    for (int i = 1; i <= 26; ++i) S.giftArray.push_back("gift" + std::to_string(i));
    S.slotArray.clear();
    for (int i = 1; i <= 5; ++i) S.slotArray.push_back("slot" + std::to_string(i));
    S.confettieArray.clear();
    for (int i = 1; i <= 7; ++i) S.confettieArray.push_back("confettie" + std::to_string(i));

    URLHandler links;
    URLHandler::setPortal("GP");

    stop();
    // Serves only to notice the end of the intro; unloadIntro() cancels it.
    enterSub_ = addEventListener(rt::events::ENTER_FRAME, [this](rt::Event&) {
        onEnter();
    }, {.owner = this});

    initSharedObject();
    GameData::initLevelInfoSharedObject();
    StarData::initStarInfoSharedObject();
    reconcileStars();
}

Yoppa::~Yoppa() { releaseController(); }

void Yoppa::releaseController() {
    // Clears the shared pointer only if it is this root's controller, so another root's stays in
    // place, and does so before the reset, which would leave it dangling. Main(), onDispose() and
    // the destructor all call this, and repeating it is harmless.
    if (S.soundController == controller_.get()) S.soundController = nullptr;
    controller_.reset();
}

void Yoppa::setGameState(GameStateValue state) {
    // Setting the current state again does nothing, so the trace records changes only.
    if (state == state_) return;
    state_ = state;
    stateText_ = gameStateName(state);
    rt::Trace::event("root", "GameState " + stateText_);
}

void Yoppa::makeScreenIn(const void* field) { makeScreenOf(screens::rowOf(*this, field)); }

void Yoppa::takeOffFrom(const void* field) { takeOffScreenOf(screens::rowOf(*this, field)); }

void Yoppa::makeScreenOf(const screens::ScreenRow& row) {
    row.make(*this);
    traceScreenMade(row.name);
}

void Yoppa::takeOffScreenOf(const screens::ScreenRow& row) {
    // Does nothing for an empty field, so callers need not check. release() has emptied the field
    // by the time the screen is disposed.
    if (rt::Ref<rt::DisplayObject> screen = row.release(*this)) endScreen(std::move(screen), row.name);
}

void Yoppa::endScreen(rt::Ref<rt::DisplayObject> screen, std::string_view tracedName) {
    traceScreenRemoved(tracedName);
    screen->dispose();
}

void Yoppa::onDispose() {
    releaseController();
    // The intro and its skip button are children of the stage, not of the root, so they are
    // disposed here by hand.
    if (intro) intro->dispose();
    if (skipBtn) skipBtn->dispose();
    rt::Clip::onDispose();
}

// ---------------------------------------------------------------------------------------------
// Hosted-module interface

void Yoppa::setPortal(const std::string& code) { URLHandler::setPortal(code); }

void Yoppa::Main() {
    // Drops the controller of an earlier call first. `S.soundController` is a plain pointer, and
    // `controller_` owns the object.
    releaseController();
    controller_ = std::make_unique<YPSoundController>();
    S.soundController = controller_.get();
    rt::App& app = rt::ctx().app();
    activeSub_ = app.addEventListener(rt::events::ACTIVATE, [this](rt::Event&) {
        handleActive();
    }, {.owner = this});
    deactiveSub_ = app.addEventListener(rt::events::DEACTIVATE, [this](rt::Event&) {
        handleDeactive();
    }, {.owner = this});
    initialise();
}

void Yoppa::initialise() {
    // Without a stage neither the bitmaps nor the intro are set up, so the root has to be added
    // before Main() is called.
    if (!stage()) return;
    bmpData1 = rt::make<rt::BitmapData>(900, 600, true, 0x00000000);
    bmpData2 = rt::make<rt::BitmapData>(900, 600, true, 0x00000000);
    loadIntro();
}

// Null when the parent is no GameHost; the calls to the host are then skipped.
GameHost* Yoppa::host() const { return dynamic_cast<GameHost*>(parent()); }

void Yoppa::trackScreen(const std::string& type) {
    if (GameHost* h = host()) h->trackScreen(type);
}

void Yoppa::closeGame() {
    if (GameHost* h = host()) h->closeGame(false);
}

void Yoppa::showPopup() {
    if (GameHost* h = host()) h->showPopup();
}

// ---------------------------------------------------------------------------------------------
// Intro overlay

void Yoppa::loadIntro() {
    // The load may finish after the root is gone, so the callback holds it weakly and also checks
    // for disposal.
    rt::WeakRef<Yoppa> self(this);
    rt::ctx().modules().load("Intro", [self](const rt::ModuleLoader::Result& r) {
        Yoppa* y = self.get();
        if (!y || y->isDisposed()) return;
        rt::Ref<rt::DisplayObject> main;
        if (r.ok) {
            std::string error;
            main = rt::ctx().classes().create("Intro", r.file, &error);
            if (!main) rt::Log::error(error);
        } else {
            rt::Log::error(r.error);
        }
        // After a failed load or creation `main` is null, which onComplete() turns into going
        // straight to the welcome screen.
        y->onComplete(main);
    });
    setGameState(GameStateValue::intro);
}

void Yoppa::onComplete(rt::Ref<rt::DisplayObject> main) {
    auto clip = rt::refCast<rt::Clip>(main);
    if (!clip) {
        // Without the intro module the overlay is skipped: on to the welcome screen.
        createWelcome();
        return;
    }
    intro = clip;
    rt::Stage& stage = rt::ctx().stage();
    intro->gotoAndPlay(2);
    stage.addChild(intro);
    // The intro takes no pointer input, so it cannot get in the way of clicks on the skip button.
    intro->mouseEnabled = false;
    intro->mouseChildren = false;
    skipBtn = rt::make<Skip>();
    skipBtn->x = 765.5;
    skipBtn->y = 26.55;
    stage.addChild(skipBtn);
    skipSub_ = stage.addEventListener(rt::PointerEvent::CLICK, [this](rt::Event& e) {
        // The listener sits on the stage and sees clicks on other objects too, hence the test of
        // the target's name.
        if (e.targetName() == "skipBtn") unloadIntro();
    }, {.owner = this});
}

void Yoppa::onEnter() {
    if (intro && intro->currentFrame() >= intro->totalFrames()) {
        intro->stop();
        unloadIntro();
    }
}

void Yoppa::unloadIntro() {
    // The last frame, the skip button and the back key all lead here; once the intro is gone, a
    // further call does nothing.
    if (!intro) return;
    skipSub_.cancel();
    enterSub_.cancel();
    // Stops the intro's sounds before createWelcome() starts the welcome music, which would
    // otherwise be cut off as well.
    rt::ctx().mixer().stopAll();
    intro->stop();
    intro->dispose();
    intro = nullptr;
    if (skipBtn) skipBtn->dispose();
    skipBtn = nullptr;
    // pauseGame() may have set the master volume to 0 during the intro.
    rt::ctx().mixer().setMasterVolume(1.0);
    createWelcome();
}

// ---------------------------------------------------------------------------------------------
// Back key and activation

void Yoppa::onBackPressed_Game() {
    // Progress is stored and the music level set even during a transition, but the key does
    // nothing more then. Otherwise sounds and running animations stop first, and the state's own
    // action follows: `game` goes to the selection, `water` to the showcase.
    updateSharedObject();
    removeScreenAlpha();
    if (S.transitionIsPlaying) return;
    sounds::stopAllEffects();
    removeScreenAlpha();
    if (auto p = S.currentPim.lock()) {
        p->stop();
        sounds::stopAllEffects();
    }
    if (auto p = S.currentPim2.lock()) {
        p->stop();
        sounds::stopAllEffects();
    }
    if (rewardScreen) rewardScreen->removeListeners();
    if (auto o = S.currentObj.lock()) o->stop();
    S.canClk = true;

    (this->*screens::stateRow(gameState()).back)();
}

void Yoppa::handleDeactive() {
    // From here until activation, resetLevels() and removeScreenAlpha() leave the volumes alone.
    S.gameActive = false;
    sounds::setMusicVolume(0);
    sounds::setEffectsVolume(0);
    pauseGame();
}

void Yoppa::pauseGame() {
    // Overwrites the state without storing it; unpauseGame() works it out again from what the root
    // holds.
    if (container) setGameState(GameStateValue::pause);
    if (intro) rt::ctx().mixer().setMasterVolume(0);
}

void Yoppa::handleActive() {
    rt::ctx().app().setKeepAwake(true);
    // Must come before the state row is read. With the showcase open over a paused step, the state
    // goes from `pause` back to `achievements`, whose row keeps the effects from being restored;
    // the `pause` row would set them to 80.
    unpauseGame();
    S.gameActive = true;
    const screens::StateRow& row = screens::stateRow(gameState());
    switch (row.music) {
        case screens::Music::Faded: sounds::setMusicVolume(S.musicOff ? 0 : static_cast<int>(S.Sn)); break;
        case screens::Music::Off:
            if (!S.musicOff) sounds::setMusicVolume(0);
            break;
        case screens::Music::Normal:
            if (!S.musicOff) sounds::setMusicVolume(50);
            break;
    }
    if (row.effectsOnActivation && !S.soundOff) sounds::setEffectsVolume(80);
}

void Yoppa::unpauseGame() {
    if (intro) rt::ctx().mixer().setMasterVolume(1.0);
    if (gameState() == GameStateValue::pause) {
        // The showcase is tested first because it lies over the step, and the container is still
        // held beneath it. Otherwise the current level tells a mini game from an ordinary one.
        if (achievements) setGameState(GameStateValue::achievements);
        else if (isMiniGame(S.currentLevel)) setGameState(GameStateValue::miniGames);
        else setGameState(GameStateValue::game);
    }
}
