#pragma once
#include <string_view>

#include "character/PimmiPoseClip.h"

// Pimmi's clips of the dot-to-dot step. Each parks on frame 1.

// "Connect the dots!" on frame 2.
class PimmiConnect : public PimmiPoseClip {
public:
    static constexpr int kFrames = 40;
    PimmiConnect();
};

// Names the finished object, the word in GameStatics::S.soundStr, on frame 2; a word without a
// name says nothing and the clip still plays to its end.
class PimmiTalk6 : public PimmiPoseClip {
public:
    static constexpr int kFrames = 30;
    PimmiTalk6();
    int lastVoice() const { return lastVoice_; }

private:
    int lastVoice_ = -1;
};

// A quick clap for a joined dot (the step says the dot's letter itself).
class PimmiShort : public PimmiPoseClip {
public:
    static constexpr int kFrames = 14;
    PimmiShort();
};

namespace character {
// The name of a dot-to-dot picture's word ("aeroplane" -> SOUND_AEROPLANESOUND); -1 for none.
int pictureNameVoice(std::string_view word);
}  // namespace character
