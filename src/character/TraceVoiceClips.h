#pragma once
#include "character/PimmiPoseClip.h"
#include "character/ReactionClips.h"

// Pimmi's clips of the tracing steps: the tracing instruction, two wrong-trace reactions,
// three tracing praises and the small letter's second phonic recording.

// "Trace the letter with your finger!", her finger tracing in the air.
class PimmiTrace1 : public PimmiPoseClip {
public:
    static constexpr int kFrames = 60;
    PimmiTrace1();
};

// The wrong-trace reactions "Trace on the line!" and "Slow down!".
class PimmiTrace : public ReactionClip {
public:
    PimmiTrace();
};
class PimmiSlowDown : public ReactionClip {
public:
    PimmiSlowDown();
};

// The tracing praises.
class PimmiYouAreTracing : public ReactionClip {
public:
    PimmiYouAreTracing();
};
class PimmiLearnt : public ReactionClip {
public:
    PimmiLearnt();
};
class PimmiVeryWellTrace : public ReactionClip {
public:
    PimmiVeryWellTrace();
};

// The letter's second phonic recording for the place in GameStatics::S.alphabetsCntr (1..26;
// any other says nothing).
class PimmiTalk33 : public PimmiPoseClip {
public:
    static constexpr int kFrames = 30;
    PimmiTalk33();
    int lastVoice() const { return lastVoice_; }

private:
    int lastVoice_ = -1;
};
