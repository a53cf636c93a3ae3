#pragma once
#include "character/PimmiPoseClip.h"

// Pimmi resting: she breathes, blinks and looks about, looping for as long as she shows.
// No scripts; no host tests it for an end.
class PimmiNormal : public PimmiPoseClip {
public:
    static constexpr int kFrames = 96;
    PimmiNormal();
};
