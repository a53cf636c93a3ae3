#pragma once
#include "character/PimmiPoseClip.h"

// Pimmi's voices of the letter-matching step. Each parks on frame 1 and speaks on frame 2.

// "Can you choose the same letter?"
class PimmiMatchCase : public PimmiPoseClip {
public:
    static constexpr int kFrames = 44;
    PimmiMatchCase();
};

// The sound of the letter asked: on frame 2 it asks the step that holds it (through its
// holder) to say it.
class PimmiPhonic : public PimmiPoseClip {
public:
    static constexpr int kFrames = 30;
    PimmiPhonic();
};

class PimmiPerfectlyMatched : public PimmiPoseClip {
public:
    static constexpr int kFrames = 36;
    PimmiPerfectlyMatched();
};

class PimmiYourAnswerIsRight : public PimmiPoseClip {
public:
    static constexpr int kFrames = 36;
    PimmiYourAnswerIsRight();
};
