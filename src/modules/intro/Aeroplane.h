#pragma once
#include "runtime/display/Clip.h"

// The red toy aeroplane of the intro. It shows its first frame only, and a tap anywhere
// on it reports the clip itself.
class AeroplaneAnim_104 : public rt::Clip {
public:
    AeroplaneAnim_104();
};
