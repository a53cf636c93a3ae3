/*
 * Plays the opening animation and then hands over to the game. Main adds the animation and
 * attaches the listeners; a tap on the skip button, the back action or the last frame all end in
 * removeListener. That swaps the animation for a loading screen and arms a countdown, which
 * onEnter runs down before asking the parent GameHost to load the game. App activation and
 * deactivation only change the master volume and the keep-awake setting.
 */
#include "modules/intro/Intro.h"

#include "art/Backgrounds.h"
#include "links/URLHandler.h"
#include "modules/intro/IntroMC.h"
#include "modules/intro/LoadingScreen.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/core/Context.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/system/App.h"
#include "root/GameHost.h"
#include "shell/Skip.h"

Intro::Intro() : rt::Clip(IntroMC::kTotalFrames) {
    name = "Intro";
    URLHandler links;
    URLHandler::setPortal("GP");

    place(1, IntroMC::kTotalFrames, [] {
        auto bg = art::background(art::Scene::Meadow);
        bg->name = "background";
        return rt::Ref<rt::DisplayObject>(bg);
    });
    // The skip button stands on the resting frame only.
    place(1, 1, [] {
        auto skip = rt::make<Skip>();
        skip->name = "skip";
        skip->x = kSkipX;
        skip->y = kSkipY;
        return rt::Ref<rt::DisplayObject>(skip);
    });
    // Frames 2 on: the animation for the root's overlay, frame for frame.
    place(2, IntroMC::kTotalFrames, [] {
        auto scene = rt::make<IntroMC>();
        scene->name = "scene";
        scene->stop();
        scene->mouseEnabled = false;
        return rt::Ref<rt::DisplayObject>(scene);
    }, [](rt::DisplayObject& o, int frame) { static_cast<IntroMC&>(o).gotoAndStop(frame); });
    // Holds this clip on frame 1, where the skip button stands; the animation that plays over it
    // is the separate introMC.
    stop();
}

void Intro::setPortal(const std::string& code) { URLHandler::setPortal(code); }

void Intro::Main() {
    addIntro();
    rt::App& app = rt::ctx().app();
    // The listeners hold a weak reference, so they neither keep the intro alive nor touch it once
    // it is gone.
    rt::WeakRef<Intro> self(this);
    rt::ListenOptions own;
    own.owner = this;
    app.addEventListener(rt::events::ACTIVATE, [self](rt::Event&) {
        if (Intro* i = self.get()) i->handleActive();
    }, own);
    app.addEventListener(rt::events::DEACTIVATE, [self](rt::Event&) {
        if (Intro* i = self.get()) i->handleDeactive();
    }, own);
    clickSub_ = addEventListener(rt::PointerEvent::CLICK, [self](rt::Event& e) {
        if (Intro* i = self.get()) i->onClk(e);
    }, own);
    enterSub_ = addEventListener(rt::events::ENTER_FRAME, [self](rt::Event&) {
        if (Intro* i = self.get()) i->onEnter();
    }, own);
}

void Intro::addIntro() {
    introMC = rt::make<IntroMC>();
    introMC->name = "introMC";
    // Taps on its pictures reach what lies beneath, such as the skip button.
    introMC->mouseEnabled = false;
    addChild(introMC);
    introMC->gotoAndPlay(2);
}

void Intro::onClk(rt::Event& e) {
    if (e.targetName() == "skipBtn") removeListener();
}

void Intro::onEnter() {
    if (introMC && introMC->currentFrame() >= introMC->totalFrames()) removeListener();
    if (!_loadGame) return;
    // The frame that ends the animation already counts as 1, because removeListener resets the
    // counter earlier in the same call.
    if (++loadCntr < kLoadGameDelay) return;
    _loadGame = false;
    loadCntr = 0;
    if (auto* host = dynamic_cast<GameHost*>(parent()); host && dynamic_cast<rt::Clip*>(parent())) {
        // Cancelled before loadGame, so no further frame event reaches this clip while the host
        // switches over.
        enterSub_.cancel();
        host->loadGame();
    }
}

void Intro::onBackPressed_Game() { removeListener(); }

void Intro::removeListener() {
    // A null introMC means the intro has already ended, so a second trigger cannot add another
    // loading screen or restart the countdown.
    if (!introMC) return;
    rt::ctx().mixer().stopAll();
    // Only the click listener goes; the frame listener has to stay, as it drives the countdown.
    clickSub_.cancel();
    addLoadingScreen();
    // The member is cleared before dispose, so anything that calls back in during disposal meets
    // the null check above.
    rt::Ref<IntroMC> gone = std::move(introMC);
    introMC = nullptr;
    gone->dispose();
    _loadGame = true;
    loadCntr = 0;
}

void Intro::addLoadingScreen() {
    loadingScreen = rt::make<LoadingScreen>();
    loadingScreen->name = "loadingScreen";
    addChild(loadingScreen);
}

// Mutes through the master volume and leaves the sounds running; unpauseGame sets a fixed 0.5,
// whatever the level was before.
void Intro::pauseGame() { rt::ctx().mixer().setMasterVolume(0); }

void Intro::unpauseGame() { rt::ctx().mixer().setMasterVolume(0.5); }

void Intro::handleDeactive() { pauseGame(); }

void Intro::handleActive() {
    rt::ctx().app().setKeepAwake(true);
    unpauseGame();
}
