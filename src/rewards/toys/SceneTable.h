#pragma once
#include <array>
#include <string_view>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Geometry.h"

// What each gift shows on the toy scenes screen: a toy scene clip with its place, the sound
// that loops under it and the pose Pimmi rests in afterwards, or one of the three games.
namespace toys {

enum class Game { None, Alien, Phone, Football };
enum class Rest {
    Pose,    // PimmiNormalActivity with the toy in hand (palm labels below)
    Rocker,  // PimmiRockerNormal
    Car,     // the car itself, parked at frame 1
    None,
};

struct SceneRow {
    char gift;
    int chain;          // the flags are tested in two chains: B E F G H, then the others
    std::string_view field;  // the scene clip's field; "" for a game
    Game game;
    rt::Ref<rt::Clip> (*make)();
    rt::Point at;
    int startSound;     // loops until the resting pose; 0 for none
    Rest rest;
    std::string_view palm1, palm2;  // the resting pose's hand labels; "" leaves a hand empty
};

inline constexpr rt::Point kScenePlace{408, 264};

// The sixteen gifts that lead to the screen, in gift order.
const std::array<SceneRow, 16>& scenes();
// The row of a scene clip's field, or null.
const SceneRow* sceneOfField(std::string_view field);

}  // namespace toys
