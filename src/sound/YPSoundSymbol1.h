#pragma once
#include "sound/SoundToggle.h"

// The effects toggle: "s3" switches effects off (level 0), "s4" on again (level 100); the
// choice is the root's soundOff.
class YPSoundSymbol1 : public SoundToggle {
public:
    YPSoundSymbol1();
    static const Kind kKind;
};
