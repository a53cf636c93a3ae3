#pragma once
#include "character/PimmiPoseClip.h"

// Pimmi's voices of the balloon step. Each parks on frame 1 and speaks on frame 2; neither
// stops its voice, so parking one early lets the voice run out.

// "Pop the balloons with the letter!", once when the step starts.
class PimmiPress4 : public PimmiPoseClip {
public:
    static constexpr int kFrames = 56;
    PimmiPress4();
};

// Asks for the letter of GameStatics::S.PHASE_OF_GAME by its name (one fixed recording per letter);
// a code outside "aaa" .. "zzz" says nothing, and the clip runs its frames all the same.
class PimmiPress3 : public PimmiPoseClip {
public:
    static constexpr int kFrames = 40;
    PimmiPress3();
    int lastVoice() const { return lastVoice_; }

private:
    int lastVoice_ = -1;
};
