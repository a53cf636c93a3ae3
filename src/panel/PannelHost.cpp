/*
 * Runs the corner button and the slide-out panel for a host screen. A press arrives by element
 * name and goes to one of three handlers, chosen by the kind of host. Opening a panel locks the
 * corner button, and the panel's last frame unlocks it through removePannel. Leaving a playing
 * screen takes two stages: the press sets flags and starts the good-bye clip, and the root is
 * asked for the next screen only once goodByeFrame finds that clip at its end. The letter
 * selection skips the good-bye and calls the root directly.
 */
#include "panel/PannelHost.h"

#include "character/CharacterHolder.h"
#include "root/GameRoot.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "panel/MainPannel.h"
#include "panel/Pannel.h"
#include "panel/PimmiGoodBye.h"
#include "sound/Sounds.h"

PannelHost::PannelHost(rt::Container& self, Kind kind) : self_(self), kind_(kind) {}

PannelHost::~PannelHost() = default;

CharacterHolder* PannelHost::characterHolder() const { return dynamic_cast<CharacterHolder*>(&self_); }

void PannelHost::parkCharacters() {
    if (CharacterHolder* holder = characterHolder()) holder->parkAll();
}

void PannelHost::addGoodBye() {
    CharacterHolder* holder = characterHolder();
    if (holder && !holder->pimmi("pimmiGoodBye")) holder->addPimmi("pimmiGoodBye", rt::make<PimmiGoodBye>());
}

void PannelHost::addCorner() {
    auto corner = rt::make<MainPannel>();
    corner->x = kCornerX;
    corner->y = kCornerY;
    self_.addChild(corner);
}

// ---------------------------------------------------------------------------------------------
// Hooks

void PannelHost::activateBtn() {
    if (pannel) pannel->setButtonsEnabled(true);
}

void PannelHost::deActivateBtn() {
    if (pannel) pannel->setButtonsEnabled(kind_ != Kind::Selection);
}

void PannelHost::removePannel() {
    // Set before the null test, so the corner button is unlocked even when there is no panel to
    // remove.
    pannelCanClickable = true;
    if (!pannel) return;
    // The local reference keeps the panel alive through dispose, while the field is already null
    // for any code that looks at the host meanwhile.
    rt::Ref<Pannel> gone = std::move(pannel);
    pannel = nullptr;
    // Called from the panel's own last frame: it stays valid until the frame is done.
    gone->dispose();
}

void PannelHost::raisePannel() {
    // The order matters: the panel is raised second and so ends up above the corner button.
    if (auto* button = self_.getChildByName("pannelBtn")) self_.raiseToTop(button);
    if (pannel && pannel->parent() == &self_) self_.raiseToTop(pannel.get());
}

// ---------------------------------------------------------------------------------------------
// Pointer press

bool PannelHost::pannelPress(const std::string& name) {
    switch (kind_) {
        case Kind::Selection: return selectionPress(name);
        case Kind::Reward: return rewardPress(name);
        default: return playPress(name);
    }
}

void PannelHost::closeIfOpen() {
    // The opening label covers frames 2 to 9. A panel already closing carries the other label, so
    // further presses do not restart its slide-out.
    if (!pannel || pannel->parent() != &self_ || pannel->currentLabel() != Pannel::kOpeningLabel) return;
    deActivateBtn();
    pannel->gotoAndPlay(Pannel::kClosingLabel);
}

// Steps, mini-games, the toy and the boat scenes.
bool PannelHost::playPress(const std::string& name) {
    // The flag only chooses whether balloons are tested before or after the closing step; either
    // way celebrationPress runs once per press.
    const bool poppedFirst = !balloonsAfterClose && celebrationPress(name);
    // Any press closes a panel that is opening or open (a balloon press too), and is then
    // handled further.
    closeIfOpen();
    if (poppedFirst) return true;
    if (balloonsAfterClose && celebrationPress(name)) return true;
    // Returning true swallows the press, so the host's own cases do not run either. Closing the
    // panel and popping balloons come earlier and still work in this state.
    if (leaving() || !canHit) return true;
    if (name == "btnHome" || name == "btnSelection") {
        leave(name == "btnHome");
        return true;
    }
    if (name == "achievementsBtn") {
        if (GameRoot* root = GameRoot::of(&self_)) openGifts(*root);
        return true;
    }
    if (name == "pannelBtn") {
        // With a panel out, closeIfOpen has already dealt with it and pannelCanClickable stays
        // false until its last frame, so the same press closes the panel without opening another.
        if (pannelCanClickable && canHit) openPannel();
        return true;
    }
    return false;
}

void PannelHost::leave(bool home) {
    // closeIfOpen may just have enabled these buttons again through deActivateBtn, so they are
    // switched off here for the slide-out.
    if (pannel) pannel->setButtonsEnabled(false);
    (home ? homeClicked : selectionClicked) = true;
    if (pannel) pannel->gotoAndPlay(Pannel::kClosingLabel);
    endGame = true;
    if (kind_ != Kind::Step) canPick = false;
    switch (kind_) {
        case Kind::Step:
            parkCharacters();
            break;
        case Kind::Toy:
            // lock gives null once the clip is gone, in which case there is nothing to park.
            if (auto pim = GameStatics::S.currentPim.lock()) pim->gotoAndStop(1);
            if (auto obj = GameStatics::S.currentObj.lock()) obj->gotoAndStop(1);
            [[fallthrough]];
        default:
            // The other character clips go on while the good-bye plays, unless going home.
            if (home) parkCharacters();
            break;
    }
    leavePressed(home);
    // The effects must stop before the selection sound starts, or that sound would be cut off too.
    sounds::stopAllEffects();
    sounds::play(SoundIds::SOUND_SELECTION);
    // goodByeFrame waits for this clip to end before it calls the root, so a host that leaves this
    // way needs a holder with the clip added by addGoodBye.
    if (CharacterHolder* holder = characterHolder()) holder->showPimmi("pimmiGoodBye");
    // The back key waits until the next screen is up.
    if (kind_ == Kind::Toy) GameStatics::S.transitionIsPlaying = true;
    goodByeStarted(home);
}

void PannelHost::openGifts(GameRoot& root) {
    RootStatics& S = GameStatics::S;
    switch (kind_) {
        case Kind::Step:
            // The showcase opens over the step, which keeps running underneath, muted.
            if (blockAchievements) return;
            sounds::play(SoundIds::SOUND_SELECTION);
            sounds::setEffectsVolume(0);
            S.showGiftOnPos = false;
            root.createAchievements();
            return;
        case Kind::MiniGame:
            canPick = false;
            sounds::play(SoundIds::SOUND_SELECTION);
            S.showGiftOnPos = false;
            root.createAchievements2();
            return;
        case Kind::Boat:
            canPick = false;
            sounds::play(SoundIds::SOUND_SELECTION);
            dropOwnHandlers();
            S.showGiftOnPos = false;
            root.createAchievements2();
            return;
        case Kind::Toy:
            canPick = false;
            sounds::stopMusic(SoundIds::MUSIC_INGAME66);
            sounds::playMusic(SoundIds::MUSIC_WELCOME);
            sounds::play(SoundIds::SOUND_SELECTION);
            S.showGiftOnPos = false;
            callAchievements();
            return;
        // Selection and reward hosts handle their presses elsewhere and do not come through here.
        default:
            return;
    }
}

void PannelHost::callAchievements() {
    sounds::stopMusic(SoundIds::MUSIC_INGAME66);
    sounds::playMusic(SoundIds::MUSIC_WELCOME);
    parkCharacters();
    sounds::stopAllEffects();
    dropOwnHandlers();
    // The root is asked last, when music, clips and handlers have been settled.
    if (GameRoot* root = GameRoot::of(&self_)) root->createAchievements2();
}

void PannelHost::openPannel() {
    pannelCanClickable = false;
    pannel = rt::make<Pannel>();
    // The panel joins the host before it plays, because its frame 2 script sounds only when its
    // parent is a host.
    self_.addChild(pannel);
    // In the selection this keeps home and selection from taking touches until frame 9 calls
    // activateBtn; in the other hosts it enables them during the slide-in.
    deActivateBtn();
    pannel->x = kPannelX;
    pannel->y = kPannelY;
    pannel->gotoAndPlay(2);
}

// The letter selection: home leaves at once, the selection button does nothing.
bool PannelHost::selectionPress(const std::string& name) {
    if (name == "btnHome") {
        GameRoot* root = GameRoot::of(&self_);
        if (!root) return true;
        sounds::stopAllEffects();
        sounds::play(SoundIds::SOUND_SELECTION);
        root->createWelcome();
        dropOwnHandlers();
        return true;
    }
    if (name == "achievementsBtn") {
        GameRoot* root = GameRoot::of(&self_);
        if (!root) return true;
        sounds::play(SoundIds::SOUND_SELECTION);
        GameStatics::S.showGiftOnPos = false;
        root->createAchievements();
        return true;
    }
    if (pannel) {
        // Swallowed without closing the panel. The button is only dimmed, and activateBtn lets it
        // take touches once the panel is open, so this case is needed.
        if (name == "btnSelection") return true;
        closeIfOpen();
    }
    if (name == "pannelBtn") {
        if (!pannelCanClickable) return true;
        openPannel();
        pannel->dimButton("btnSelection", false);
        // The gift button waits for the first-run age question's answer.
        const GameRoot* root = GameRoot::of(&self_);
        // This lasts while the panel is out, since activateBtn enables only home and selection.
        if (root && root->gameState() == GameStateValue::agePopup) pannel->dimButton("achievementsBtn", true);
        return true;
    }
    return false;
}

// The reward screen: the panel only opens and closes; none of its buttons leads anywhere.
bool PannelHost::rewardPress(const std::string& name) {
    if (pannel) {
        if (name == "btnHome" || name == "btnSelection") return true;
        closeIfOpen();
    }
    if (name == "pannelBtn") {
        if (!pannelCanClickable) return true;
        pannelCanClickable = false;
        pannel = rt::make<Pannel>();
        // The gift button keeps this disabled state for good, which is why the press handler has
        // no case for it.
        for (const char* button : {"btnSelection", "btnHome", "achievementsBtn"}) pannel->dimButton(button, true);
        self_.addChild(pannel);
        // Enables home and selection again, still dimmed; the handler ignores them here.
        deActivateBtn();
        pannel->x = kPannelX;
        pannel->y = kPannelY;
        pannel->gotoAndPlay(2);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Frame handler

bool PannelHost::goodByeFrame() {
    CharacterHolder* holder = characterHolder();
    if (!holder || !holder->shownAtEnd("pimmiGoodBye")) return false;
    // Copied before the hooks run, so goodByeEnded cannot change a trip home; selectionClicked is
    // read only afterwards.
    const bool home = homeClicked;
    // The toy scene starts its own closing pose instead.
    if (kind_ != Kind::Toy) holder->showPimmi("pimmiNormal");
    goodByeEnded(home);
    if (kind_ == Kind::Boat || kind_ == Kind::Toy) dropOwnHandlers();
    // The root call may tear the host down, so it comes after all other work and no member is used
    // once it returns.
    if (GameRoot* root = GameRoot::of(&self_)) {
        if (home) {
            root->createWelcome();
        } else if (selectionClicked) {
            root->createSelection();
        }
    }
    return true;
}
