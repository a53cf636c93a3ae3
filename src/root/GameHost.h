#pragma once
#include <string>

// What modules call on the launcher. A module finds it as a display ancestor
// (dynamic_cast<GameHost*>(parent()) for the hosted object) and calls it only when found.
class GameHost {
public:
    virtual ~GameHost() = default;

    // The intro is over: load the game module and host it in place of the intro.
    virtual void loadGame() = 0;
    // An analytics screen view named by the current module name followed directly by
    // type ("Yoppa" + "Parents"); nothing where the platform offers no analytics.
    virtual void trackScreen(const std::string& type) = 0;
    // false: ask with the exit dialog; true: end the program at once.
    virtual void closeGame(bool force = false) = 0;
    // Counts the call; nothing visible happens.
    virtual void showPopup() = 0;

protected:
    GameHost() = default;
    GameHost(const GameHost&) = default;
    GameHost& operator=(const GameHost&) = default;
};
