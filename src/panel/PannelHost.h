#pragma once
#include <string>
#include <string_view>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"

class CharacterHolder;
class Pannel;
class GameRoot;

// A screen that carries the corner button "pannelBtn" and opens the slide-out panel
// `Pannel`: the ten steps, the nine mini-games, the letter selection, the reward screen,
// the toy scenes and the boat scene. It holds the fields the panel protocol works on and
// runs that protocol, one implementation with the differences between the kinds of host:
// the panel's cases of the host's pointer press (pannelPress), and the leaving through
// Pimmi's good-bye, whose end the host's frame handler tests (goodByeFrame).
//
// The host class derives from a display container and from this, passing itself; when it
// shows Pimmi it also derives from CharacterHolder (or PimmiHost), which the protocol uses
// for the good-bye.
class PannelHost {
public:
    enum class Kind { Step, MiniGame, Selection, Reward, Boat, Toy };

    PannelHost(const PannelHost&) = delete;
    PannelHost& operator=(const PannelHost&) = delete;

    // ---- Hooks the panel calls at its open and closed frames
    // Enables the panel's btnHome and btnSelection.
    virtual void activateBtn();
    // The same as activateBtn in every host but the selection, where it disables them.
    virtual void deActivateBtn();
    // The panel has closed: pannelCanClickable again, the panel taken off and forgotten.
    virtual void removePannel();

    // ---- The panel's cases of the host's pointer press, by the touched element's name.
    // True when the press is handled (or refused: leaving, canHit false) and the host's
    // own cases must not run; false when they follow.
    bool pannelPress(const std::string& name);

    // ---- The good-bye part of the host's frame handler, for every frame, before any test of
    // endGame. True on the frame where the good-bye clip reached its last frame: Pimmi is
    // back at rest and the root has been asked for the welcome or the selection (which tore
    // the host down); the handler must return at once.
    bool goodByeFrame();

    // Home or selection was pressed: the host is on its way out.
    bool leaving() const { return homeClicked || selectionClicked; }

    // Adds the corner button "pannelBtn" (MainPannel) at its place, on top.
    void addCorner();
    // Keeps Pimmi's good-bye (PimmiGoodBye) in the host's holder, unless it has one.
    void addGoodBye();
    // Brings the corner button and an open panel back above content added later.
    void raisePannel();

    Kind pannelKind() const { return kind_; }

    // ---- Fields of the protocol
    rt::Ref<Pannel> pannel;              // the panel while it is out
    bool pannelCanClickable = true;      // the corner button may open a panel
    bool homeClicked = false;
    bool selectionClicked = false;
    bool canHit = true;                  // the panel's buttons answer at all
    bool endGame = false;                // the host's own game stops reacting
    bool canPick = true;                 // the host's own elements take touches
    bool blockAchievements = false;      // the gift button is ignored

    static constexpr double kCornerX = 10;
    static constexpr double kCornerY = 8;
    static constexpr double kPannelX = 15.4;
    static constexpr double kPannelY = 12.35;
    static constexpr double kDimAlpha = 0.3;

protected:
    PannelHost(rt::Container& self, Kind kind);
    virtual ~PannelHost();

    // The host's character holder (the host derives from CharacterHolder), or null for a
    // host without Pimmi.
    CharacterHolder* characterHolder() const;
    // Every character clip of the holder that is in the host's tree goes to frame 1 and stops.
    void parkCharacters();

    // ---- What single hosts add to the shared protocol
    // Home or selection pressed, after the clips were parked and before the effects stop.
    virtual void leavePressed(bool home) { (void)home; }
    // Home or selection pressed, after the good-bye clip started.
    virtual void goodByeStarted(bool home) { (void)home; }
    // The good-bye clip ended, after Pimmi is back at rest and before the root call.
    virtual void goodByeEnded(bool home) { (void)home; }
    // The host drops its own frame and pointer handlers (selection, boat and toy scenes).
    virtual void dropOwnHandlers() {}
    // A press on a celebration balloon; true when it was one (steps).
    virtual bool celebrationPress(const std::string& name) {
        (void)name;
        return false;
    }
    // Steps whose celebration balloons come after the panel-closing case.
    bool balloonsAfterClose = false;
    // The toy scene's way to the gift showcase once its gift button was handled: the tune
    // again, its clips parked, effects stopped, its handlers dropped, then the root's
    // createAchievements2. The scene extends it to take its clips off and forget them and
    // to reset its loop counter.
    virtual void callAchievements();

private:
    bool playPress(const std::string& name);
    bool selectionPress(const std::string& name);
    bool rewardPress(const std::string& name);
    void closeIfOpen();
    void leave(bool home);
    void openGifts(GameRoot& root);
    void openPannel();

    rt::Container& self_;
    Kind kind_;
};
