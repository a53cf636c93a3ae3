#pragma once
#include "runtime/core/Ref.h"
#include "runtime/display/Container.h"

namespace art {

enum class Scene {
    Meadow,  // sky, sun, clouds, hills and grass
    Sky,     // open sky: clouds at three depths, a rainbow, the sun; no ground
    Room,    // a playroom: wallpaper, window, bunting, a wooden floor with a rug
    Water,   // the seaside: sky, a calm sea with waves and an island, a sandy beach
    Night,   // a starry sky with the moon over dark hills
};

// A full 800 x 480 background with its registration point at the top left. Its drawings
// take no touches, so a press anywhere reports the background itself (a "clickArea").
rt::Ref<rt::Container> background(Scene scene);

}  // namespace art
