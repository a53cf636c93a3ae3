#pragma once
#include "runtime/display/Clip.h"

// The red toy aeroplane of the intro. It shows its first frame only, and a tap anywhere
// on it reports the clip itself.
class IntroAeroplane : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "AeroplaneAnim_104";
    IntroAeroplane();
};
