#pragma once
#include "character/PimmiPoseClip.h"

// Pimmi's spoken clips of the letter puzzle and the shadow matching: each says one line on
// its frame 2 and lasts about as long as its voice.

// "Join the pieces!", pointing from the tray up to the outlines.
class PimmiJoin : public PimmiPoseClip {
public:
    static constexpr int kFrames = 36;
    PimmiJoin();
};

// "You have fixed it!"
class PimmiTalk12 : public PimmiPoseClip {
public:
    static constexpr int kFrames = 36;
    PimmiTalk12();
};

// "You have formed it!" or "Aha, a letter is formed!", drawn afresh at every showing.
class PimmiTalk13 : public PimmiPoseClip {
public:
    static constexpr int kFrames = 56;
    PimmiTalk13();
    // The line drawn at the latest showing: 1 or 2, 0 before.
    int rndmVO = 0;
};

// The letter's sound for the place in GameStatics::S.alphabetsCntr (1..26; any other says nothing).
class PimmiTalk14 : public PimmiPoseClip {
public:
    static constexpr int kFrames = 28;
    PimmiTalk14();
    int lastVoice() const { return lastVoice_; }

private:
    int lastVoice_ = -1;
};

// "Put each one on its shadow!"
class PimmiTalk16 : public PimmiPoseClip {
public:
    static constexpr int kFrames = 56;
    PimmiTalk16();
};
