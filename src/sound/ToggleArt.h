#pragma once
#include <string>

#include "art/Icons.h"
#include "art/Palette.h"
#include "runtime/display/Clip.h"

// The two-frame art of an on/off button. Frame 1 reads "on": a bright round button named
// `offChild` (a tap on it switches off). Frame 2 reads "off": the same icon greyed and crossed,
// named `onChild`. The clip rests on the frame it is given.
class ToggleArt : public rt::Clip {
public:
    struct Look {
        art::Icon icon;
        art::Rgb colour;
        std::string offChild;
        std::string onChild;
    };
    ToggleArt(const Look& look, int startFrame);
    // Draws both looks this far from the registration point (see art::ButtonLook).
    void setArtOffset(double dx, double dy);

    static constexpr int kOnFrame = 1;
    static constexpr int kOffFrame = 2;
    static constexpr double kSize = 64;

private:
    double offsetX_ = 0, offsetY_ = 0;
};
