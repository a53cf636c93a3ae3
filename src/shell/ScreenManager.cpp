// Creation, showing and removal of every screen, with the game state each one sets.
#include <cassert>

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

// On show means a direct child of the root: a screen that is made but not yet added, or a null
// one, does not count.
bool onShow(const rt::DisplayObject* screen, const Yoppa* root) { return screen && screen->parent() == root; }

}  // namespace


// While the game is inactive this changes nothing, so the zero volumes set by handleDeactive()
// survive a screen change in the background.
void Yoppa::resetLevels() {
    if (!S.gameActive) return;
    if (!S.musicOff) setMusic(50);
    if (!S.soundOff) setEffects(80);
}

// Pictures the whole root as it stands, so it has to run before the outgoing screen is taken down.
void Yoppa::snapshot() {
    if (rt::ctx().picturesSeen()) bmpData2->draw(*this);
}

// Needs a held container; both callers check first. The field is emptied before the container is
// disposed, so code that tests `container` during the disposal finds none, while `host` keeps the
// object alive to the end.
void Yoppa::tearDownContainer(bool stopCurrent) {
    if (stopCurrent) {
        if (SC* sc = sound()) sc->stopCurrentSound();
    }
    stopEffects();
    const screens::ScreenRow& row = screens::rowOf(*this, &container);
    rt::Ref<YPContainer> host = std::move(container);
    container = nullptr;
    host->removeAllTweenListener();
    host->removeListeners();
    endScreen(host, row.name);
    reclaimMemory();
}

void Yoppa::clearGraphics1() {
    if (container) tearDownContainer(false);
    resetLevels();
}

// When clearGraphics1() has just run, the container is already gone, so this goes on to the
// welcome, or only resets the levels. The welcome's row has no `leavesTo`, so hiding it keeps the
// state the caller has set.
void Yoppa::clearGraphics2() {
    if (container) {
        tearDownContainer(true);
    } else if (welcome) {
        hideScreen(screens::rowOf(*this, &welcome));
    } else {
        resetLevels();
    }
}

void Yoppa::removeScreenAlpha() {
    if (!S.gameActive) return;
    // A state with Faded or Off music also gets 0 here: in `inst` the result is 0 even with the
    // music switched on, in `game` it is 50.
    const bool silent = S.musicOff || screens::stateRow(gameState()).music != screens::Music::Normal;
    setMusic(silent ? 0 : 50);
}

// ---------------------------------------------------------------------------------------------
// By state, and the recipe

void Yoppa::putUp(GameStateValue state) {
    const screens::ScreenRow* row = screens::shownIn(state);
    assert(row && "a state some screen shows in");
    if (!row) return;
    // A row's own operation replaces the recipe entirely; it may still call showScreen() for the
    // common part, as createRewardScreen() does.
    if (row->putUp) (this->*row->putUp)();
    else showScreen(*row);
}

void Yoppa::takeDown(GameStateValue state) {
    const screens::ScreenRow* row = screens::shownIn(state);
    assert(row && "a state some screen shows in");
    if (!row) return;
    if (row->takeDown) (this->*row->takeDown)();
    else hideScreen(*row);
}

void Yoppa::takeDownShown() { takeDown(gameState()); }

void Yoppa::showScreen(const screens::ScreenRow& row) {
    setGameState(row.shownIn);
    if (!row.get(*this)) makeScreenOf(row);
    if (row.brings != screens::kIrisNone) {
        // The order matters: the picture is taken while the old screen is still there, then the
        // step and the welcome go, and the new screen is initialised before the iris starts.
        snapshot();
        clearGraphics1();
        clearGraphics2();
        row.init(*this);
        if (row.tracked) trackScreen(row.tracked);
        playTransition(screens::irisCode(row.brings));
        return;
    }
    row.init(*this);
    if (row.tracked) trackScreen(row.tracked);
    // The replaced screen is taken off without hideScreen(), so its `leavesTo` is not applied.
    // Putting up the parents' screen over its popup thus stays in `parents` and does not fall back
    // to `menu`.
    if (row.replaces) takeOffScreenOf(screens::named(row.replaces));
    addChild(rt::Ref<rt::DisplayObject>(row.get(*this)));
}

void Yoppa::hideScreen(const screens::ScreenRow& row) {
    // remove() runs only for a screen on show, and before the field is emptied, since it is
    // reached through that field. `leavesTo` comes last and applies even if the field was empty:
    // taking down the water screen ends in `selection`.
    if (onShow(row.get(*this), this)) row.remove(*this);
    takeOffScreenOf(row);
    if (row.leavesTo) setGameState(*row.leavesTo);
}

// ---------------------------------------------------------------------------------------------
// Own put-ups

void Yoppa::createWelcome() {
    S.transitionIsPlaying = false;
    parkCurrentPim();
    // Only screens that are there: their remove operations' states would be overwritten below.
    if (selection) removeSelectionScreen();
    if (activityScreen) takeDown(GameStateValue::activity);
    if (waterScreen) takeDown(GameStateValue::water);
    takeOff(welcome);
    // The old welcome was ended just above, so each call starts with a new one.
    makeScreen(welcome);
    S.SHOW_STAR_ANIM = false;
    S.TEMP_PHASE_OF_GAME = "";
    setGameState(GameStateValue::menu);
    goingToClose = false;
    S.canClk = true;
    clearGraphics1();
    stopEffects();
    welcome->init();
    // Index 0 puts the welcome beneath whatever else the root still shows.
    if (welcome->parent() != this) addChildAt(welcome, 0);
    else setChildIndex(welcome.get(), 0);
    // Set even when the game is inactive, so music started in the background stays at volume 0.
    setMusic(S.gameActive && !S.musicOff ? 50 : 0);
    playMusic(SC::MUSIC_WELCOME);
}

void Yoppa::createSelection() {
    S.transitionIsPlaying = false;
    parkCurrentPim();
    // Counts 1, 2, 3 to pick the track, and the third visit sets it back to 0, so the fourth visit
    // plays the first track again.
    ++S.SelectionCntr;
    S.fromReward = false;
    S.fromActivity = false;
    S.PIMMI_ON_SCREEN = false;
    updateSharedObject();
    reclaimMemory();
    setGameState(GameStateValue::selection);
    onSelection = true;
    if (!selection) makeScreen(selection);
    // Taken before the showcase, the step and the welcome go, so the picture still has them.
    snapshot();
    // The state is already `selection`, which removeAchievements() leaves alone; called before
    // setGameState() above, it could have left `game` behind.
    removeAchievements();
    clearGraphics1();
    clearGraphics2();
    selection->init();
    playTransition(screens::kIrisToSelection);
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
    showScreen(screens::rowOf(*this, &rewardScreen));
}

void Yoppa::createActivityScreen() {
    // The activity screen has no iris, so showScreen() clears nothing for it. The step and the
    // other screens have to be taken off here first.
    stopEffects();
    clearGraphics1();
    clearGraphics2();
    takeOff(welcome);
    takeOff(rewardScreen);
    takeOff(achievements);
    takeOff(selection);
    showScreen(screens::rowOf(*this, &activityScreen));
    setEffects(80);
}

void Yoppa::createInstruction() {
    setGameState(GameStateValue::inst);
    // Hiding the welcome leaves the state at `inst`. The second setting of that state inside
    // showScreen() is then a repeat, which setGameState() ignores.
    if (onShow(welcome.get(), this)) hideScreen(screens::rowOf(*this, &welcome));
    showScreen(screens::rowOf(*this, &instructions));
}

void Yoppa::createAchievements() {
    showScreen(screens::rowOf(*this, &achievements));
    parkCurrentPim();
}

// Shows the same `achievements` field as createAchievements(), but in a state of its own. It
// cannot use showScreen(), which would enter `achievements`, where the back key closes the
// showcase; from `achievements2` it goes to the selection.
void Yoppa::createAchievements2() {
    stopEffects();
    if (waterScreen) takeDown(GameStateValue::water);
    if (activityScreen) takeDown(GameStateValue::activity);
    if (rewardScreen) takeDown(GameStateValue::reward);
    removeSelectionScreen();
    clearGraphics1();
    clearGraphics2();
    stopEffects();
    S.fromActivity = true;
    // Set after the take-downs, because they change the state too: the water, activity and reward
    // screens leave `selection`, and removeSelectionScreen() leaves `menu`.
    setGameState(GameStateValue::achievements2);
    if (!achievements) makeScreen(achievements);
    achievements->init();
    addChild(achievements);
    parkCurrentPim();
}

// ---------------------------------------------------------------------------------------------
// Own take-downs

void Yoppa::removeSelectionScreen() {
    takeOff(selection);
    setGameState(GameStateValue::menu);
    S.canClk = true;
}

void Yoppa::removeInstructionScreen() {
    if (instructions && onShow(instructions.get(), this)) instructions->removeListeners();
    takeOff(instructions);
    S.canClk = true;
    // createInstruction() took the welcome off if it was on show, so leaving the instructions
    // builds it again.
    createWelcome();
    if (S.gameActive) {
        setMusic(S.musicOff ? 0 : 50);
        playMusic(SC::MUSIC_WELCOME);
    }
}

void Yoppa::removeParentScreen() {
    if (parents && onShow(parents.get(), this)) {
        parents->removeListeners();
        S.canClk = true;
        stepOffByAge();
        // The level is saved while the screen still exists; takeOff() below empties the field.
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

void Yoppa::removeAgePopup() {
    createWelcome();
    setGameState(GameStateValue::menu);
}

void Yoppa::removeAchievements() {
    setEffects(80);
    S.fromReward = false;
    S.fromActivity = false;
    takeOff(achievements);
    // The showcase can lie over the selection or over a step, and `onSelection` tells which one to
    // return to. A state of `selection` is kept, and any other state, such as `achievements2`,
    // becomes `game`.
    if (gameState() == GameStateValue::achievements) setGameState(onSelection ? GameStateValue::selection : GameStateValue::game);
    else if (gameState() != GameStateValue::selection) setGameState(GameStateValue::game);
}

// Compares identity with the screens in the root's fields, attached or not. This lets
// GameRoot::holding() find the root of a screen whose init() runs before it is added.
bool Yoppa::holds(const rt::DisplayObject& screen) const {
    for (const screens::ScreenRow& row : screens::screenTable())
        if (row.get(*this) == &screen) return true;
    return false;
}
