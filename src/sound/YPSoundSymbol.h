#pragma once
#include "sound/SoundToggle.h"

// The music toggle: "s1" switches music off (level 0), "s2" on again (level 50); the choice is
// the root's musicOff.
class YPSoundSymbol : public SoundToggle {
public:
    YPSoundSymbol();
    static const Kind kKind;
};
