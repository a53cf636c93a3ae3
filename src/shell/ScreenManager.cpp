// Creation, showing and removal of every screen, with the game state each one sets.
#include "runtime/core/Context.h"
#include "runtime/system/App.h"
#include "shell/ScreenTable.h"
#include "shell/Screens.h"
#include "shell/Yoppa.h"
#include "sound/Sounds.h"
#include "sound/YPSoundController.h"

using SC = YPSoundController;

namespace {

SC* sound() { return sounds::controller(); }
void stopEffects() { sounds::stopAllEffects(); }
void setMusic(int v) { sounds::setMusicVolume(v); }
void setEffects(int v) { sounds::setEffectsVolume(v); }
void playMusic(int id) { sounds::playMusic(id); }

void parkCurrentPim() {
    if (auto p = Yoppa::S.currentPim.lock()) p->gotoAndStop(1);
}

void reclaimMemory() { rt::ctx().app().reclaimMemory(); }

bool onShow(const rt::DisplayObject* screen, const Yoppa* root) { return screen && screen->parent() == root; }

}  // namespace


void Yoppa::resetLevels() {
    if (!S.gameActive) return;
    if (!S.musicOff) setMusic(50);
    if (!S.soundOff) setEffects(80);
}

void Yoppa::snapshot() {
    if (rt::ctx().picturesSeen()) bmpData2->draw(*this);
}

void Yoppa::tearDownContainer(bool stopCurrent) {
    if (stopCurrent) {
        if (SC* sc = sound()) sc->stopCurrentSound();
    }
    stopEffects();
    rt::Ref<YPContainer> host = std::move(container);
    container = nullptr;
    host->removeAllTweenListener();
    host->removeListeners();
    endScreen(host);
    reclaimMemory();
}

void Yoppa::clearGraphics1() {
    if (container) tearDownContainer(false);
    resetLevels();
}

void Yoppa::clearGraphics2() {
    if (container) {
        tearDownContainer(true);
    } else if (welcome) {
        if (onShow(welcome.get(), this)) welcome->remove();
        takeOff(welcome);
    } else {
        resetLevels();
    }
}

void Yoppa::removeScreenAlpha() {
    if (!S.gameActive) return;
    const bool silent = S.musicOff || screens::stateRow(gameState()).music != screens::Music::Normal;
    setMusic(silent ? 0 : 50);
}

// ---------------------------------------------------------------------------------------------
// Create operations

void Yoppa::createWelcome() {
    S.transitionIsPlaying = false;
    parkCurrentPim();
    // Only screens that are there: their remove operations' states would be overwritten below.
    if (selection) removeSelectionScreen();
    if (activityScreen) removeActivityScreen();
    if (waterScreen) removeWaterScreen();
    takeOff(welcome);
    makeScreen(welcome);
    S.SHOW_STAR_ANIM = false;
    S.TEMP_PHASE_OF_GAME = "";
    setGameState(GameStateValue::menu);
    goingToClose = false;
    S.canClk = true;
    clearGraphics1();
    stopEffects();
    welcome->init();
    if (welcome->parent() != this) addChildAt(welcome, 0);
    else setChildIndex(welcome.get(), 0);
    setMusic(S.gameActive && !S.musicOff ? 50 : 0);
    playMusic(SC::MUSIC_WELCOME);
}

void Yoppa::createSelection() {
    S.transitionIsPlaying = false;
    parkCurrentPim();
    ++S.SelectionCntr;
    S.fromReward = false;
    S.fromActivity = false;
    S.PIMMI_ON_SCREEN = false;
    updateSharedObject();
    reclaimMemory();
    setGameState(GameStateValue::selection);
    onSelection = true;
    if (!selection) makeScreen(selection);
    snapshot();
    removeAchievements();
    clearGraphics1();
    clearGraphics2();
    selection->init();
    playTransition(222);
    if (S.SelectionCntr == 1) {
        playMusic(SC::MUSIC_SELECTION1);
    } else if (S.SelectionCntr == 2) {
        playMusic(SC::MUSIC_SELECTION2);
    } else if (S.SelectionCntr == 3) {
        playMusic(SC::MUSIC_SELECTION3);
        S.SelectionCntr = 0;
    }
}

void Yoppa::createRewardScreen() {
    // An overlay showcase over the finishing step goes first (its effects level with it).
    if (achievements) removeAchievements();
    setGameState(GameStateValue::reward);
    if (!rewardScreen) makeScreen(rewardScreen);
    snapshot();
    clearGraphics1();
    clearGraphics2();
    rewardScreen->init();
    playTransition(2222);
}

void Yoppa::createActivityScreen() {
    stopEffects();
    clearGraphics1();
    clearGraphics2();
    takeOff(welcome);
    takeOff(rewardScreen);
    takeOff(achievements);
    takeOff(selection);
    setGameState(GameStateValue::activity);
    if (!activityScreen) makeScreen(activityScreen);
    activityScreen->init();
    trackScreen("Mini Games");
    addChild(activityScreen);
    setEffects(80);
}

void Yoppa::createWaterScreen() {
    setGameState(GameStateValue::water);
    if (!waterScreen) makeScreen(waterScreen);
    snapshot();
    clearGraphics1();
    clearGraphics1();
    clearGraphics2();
    waterScreen->init();
    trackScreen("Mini Games");
    playTransition(222222);
}

void Yoppa::createInstruction() {
    setGameState(GameStateValue::inst);
    if (welcome && onShow(welcome.get(), this)) {
        welcome->remove();
        takeOff(welcome);
    }
    if (!instructions) makeScreen(instructions);
    instructions->init();
    addChild(instructions);
}

void Yoppa::createParentPopup() {
    setGameState(GameStateValue::parentPopup);
    if (!parentPopup) {
        makeScreen(parentPopup);
        addChild(parentPopup);
    }
}

void Yoppa::createParents() {
    setGameState(GameStateValue::parents);
    if (!parents) makeScreen(parents);
    parents->init();
    trackScreen("Parents");
    takeOff(parentPopup);
    addChild(parents);
}

void Yoppa::createResetInfo() {
    setGameState(GameStateValue::resetPopup);
    if (!gameResetInfo) {
        makeScreen(gameResetInfo);
        gameResetInfo->x = 400;
        gameResetInfo->y = 240;
    }
    addChild(gameResetInfo);
}

void Yoppa::createAchievements() {
    setGameState(GameStateValue::achievements);
    if (!achievements) makeScreen(achievements);
    achievements->init();
    addChild(achievements);
    parkCurrentPim();
}

void Yoppa::createAchievements2() {
    stopEffects();
    if (waterScreen) removeWaterScreen();
    if (activityScreen) removeActivityScreen();
    if (rewardScreen) removeRewardScreen();
    removeSelectionScreen();
    clearGraphics1();
    clearGraphics2();
    stopEffects();
    S.fromActivity = true;
    setGameState(GameStateValue::achievements2);
    if (!achievements) makeScreen(achievements);
    achievements->init();
    addChild(achievements);
    parkCurrentPim();
}

// ---------------------------------------------------------------------------------------------
// Remove operations

void Yoppa::removeSelectionScreen() {
    takeOff(selection);
    setGameState(GameStateValue::menu);
    S.canClk = true;
}

void Yoppa::removeRewardScreen() {
    takeOff(rewardScreen);
    setGameState(GameStateValue::selection);
}

void Yoppa::removeActivityScreen() {
    if (activityScreen && onShow(activityScreen.get(), this)) activityScreen->remove();
    takeOff(activityScreen);
    setGameState(GameStateValue::selection);
}

void Yoppa::removeWaterScreen() {
    if (waterScreen && onShow(waterScreen.get(), this)) waterScreen->remove();
    takeOff(waterScreen);
    setGameState(GameStateValue::selection);
}

void Yoppa::removeInstructionScreen() {
    if (instructions && onShow(instructions.get(), this)) instructions->removeListeners();
    takeOff(instructions);
    S.canClk = true;
    createWelcome();
    if (S.gameActive) {
        setMusic(S.musicOff ? 0 : 50);
        playMusic(SC::MUSIC_WELCOME);
    }
}

void Yoppa::removeParentPopup() {
    takeOff(parentPopup);
    setGameState(GameStateValue::menu);
}

void Yoppa::removeParentScreen() {
    if (parents && onShow(parents.get(), this)) {
        parents->removeListeners();
        S.canClk = true;
        stepOffByAge();
        parents->saveCurrentLevel();
        updateSharedObject();
    }
    takeOff(parents);
    if (S.gameActive) {
        setMusic(S.musicOff ? 0 : 50);
        playMusic(SC::MUSIC_WELCOME);
    }
    S.canClk = true;
    setGameState(GameStateValue::menu);
}

void Yoppa::removeGameResetInfo() {
    takeOff(gameResetInfo);
    setGameState(GameStateValue::parents);
}

void Yoppa::removeAgePopup() {
    createWelcome();
    setGameState(GameStateValue::menu);
}

void Yoppa::removeAchievements() {
    setEffects(80);
    S.fromReward = false;
    S.fromActivity = false;
    takeOff(achievements);
    if (gameState() == GameStateValue::achievements) setGameState(onSelection ? GameStateValue::selection : GameStateValue::game);
    else if (gameState() != GameStateValue::selection) setGameState(GameStateValue::game);
}

const rt::DisplayObject* Yoppa::heldSelection() const { return selection.get(); }

const rt::DisplayObject* Yoppa::heldRewardScreen() const { return rewardScreen.get(); }
