#pragma once
#include <optional>
#include <string>
#include <string_view>

// The values of the root's GameState. The root stores and traces each as its name
// ("menu", "agePopup", ...); code sets and tests the constants.
enum class GameStateValue {
    intro,
    menu,
    selection,
    agePopup,
    game,
    miniGames,
    pause,
    inst,
    parentPopup,
    parents,
    resetPopup,
    achievements,
    achievements2,
    reward,
    activity,
    water,
};

// The stored name of a state.
const std::string& gameStateName(GameStateValue state);
// The state stored under `name`, if any.
std::optional<GameStateValue> gameStateNamed(std::string_view name);
