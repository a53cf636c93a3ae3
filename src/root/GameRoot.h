#pragma once
#include <array>
#include <string>

#include "root/GameState.h"

namespace rt {
class DisplayObject;
}

// What the steps, their panel and the screens ask of the game root, for code that needs no
// more of it (the root class is `Yoppa`, in shell/Yoppa.h): every layer below the shell.
class GameRoot {
public:
    // The root `o` lies under, or null: the one lookup of the root (`Yoppa::of` is the same,
    // typed as the root class).
    static GameRoot* of(const rt::DisplayObject* o);
    // The root that holds `screen` in one of its screen fields: the one it lies under or, behind
    // the iris (where the root holds a screen before attaching it), the one on the stage that
    // holds it; null when none does.
    static GameRoot* holding(const rt::DisplayObject& screen);

    virtual GameStateValue gameState() const = 0;
    virtual void createWelcome() = 0;
    virtual void createSelection() = 0;
    virtual void createRewardScreen() = 0;
    // The gift showcase over the screen on show, and the one that replaces it.
    virtual void createAchievements() = 0;
    virtual void createAchievements2() = 0;
    // The letter's played flags of steps 1 to 10: the next step or the reward screen.
    virtual void setNextLevelF(const std::array<std::string, 10>& flags) = 0;

    // What the menus, the rewards and the parents' area ask of it.
    virtual void setGameState(GameStateValue state) = 0;
    virtual void startGame() = 0;
    virtual void startLevel2() = 0;
    virtual void resetAllLevels() = 0;
    // The screen shown in `state` goes up (its state set) or down (the state it leaves set).
    virtual void putUp(GameStateValue state) = 0;
    virtual void takeDown(GameStateValue state) = 0;
    virtual void trackScreen(const std::string& type) = 0;
    // Whether `screen` is in one of the root's screen fields, attached or not yet.
    virtual bool holds(const rt::DisplayObject& screen) const = 0;

protected:
    ~GameRoot() = default;
};
