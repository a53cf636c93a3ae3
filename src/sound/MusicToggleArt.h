#pragma once
#include <string_view>

#include "sound/ToggleArt.h"

// The music toggle's art ("s1" on frame 1, "s2" on frame 2) without a handler: the screen that
// holds it switches its frame and sets the music level itself.
class MusicToggleArt : public ToggleArt {
public:
    static constexpr std::string_view kClassName = "MusicBT_667";
    MusicToggleArt();
    static const Look kLook;
};
