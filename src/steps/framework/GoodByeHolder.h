#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"

// A character holder for hosts that show Pimmi only at rest and waving good-bye (the
// mini-games other than the rabbit game, the scenes, stand-ins): the fields as the
// character contract names them and its swap, park and end test. A host of Pimmi's
// reactions uses the character player instead.
class GoodByeHolder {
public:
    rt::Ref<rt::Clip> pimmiMC;  // the holder in the host's art
    std::vector<rt::Ref<rt::Clip>> pimmiArray;
    std::string currentBaby;
    rt::Ref<rt::Clip> pimmiGoodBye;
    rt::Ref<rt::Clip> pimmiNormal;

    // The clip kept under a field name, or null.
    rt::Clip* clipOf(std::string_view field) const;
    // Empties pimmiMC, puts the clip of `field` in it, starts it at frame 2 and names it in
    // currentBaby; an unknown field changes nothing.
    void showClip(std::string_view field);
    // Every clip of pimmiArray that lies in `host` goes to frame 1 and stops.
    void parkClips(const rt::Container& host);
    // The clip on show is that of `field` and stands on its last frame.
    bool clipAtEnd(std::string_view field) const;
};
