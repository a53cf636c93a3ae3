#pragma once
#include <array>
#include <string_view>

#include "sound/ToggleArt.h"

struct RootStatics;

// An on/off button for music or effects: a tap on its "off" child shows the off frame, sets
// the group's level to 0 and records the choice in the root's flag; a tap on its "on" child
// does the opposite. It starts on the frame of the flag. Taps go on to the holder's handler.
class SoundToggle : public ToggleArt {
public:
    struct Tap {
        std::string_view child;
        int frame;
        int level;
        bool off;
    };
    struct Kind {
        Look look;
        std::array<Tap, 2> taps;
        bool RootStatics::*flag;
        // The sound helper's setter of the toggled level (percent).
        void (*setLevel)(int);
    };
    explicit SoundToggle(const Kind& kind);

private:
    void onTap(std::string_view child);
    const Kind& kind_;
};
