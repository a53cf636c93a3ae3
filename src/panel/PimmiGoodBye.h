#pragma once
#include "runtime/display/Clip.h"

namespace art {
class Pimmi;
}

// Pimmi waves good-bye before the child leaves a screen through the panel. Frame 1 parks
// the clip; frame 2 says good-bye (SOUND_GOODBYESOUND); the host sees the end when the clip
// stands on its last frame, which has no script, so it would play on to frame 1 and park.
class PimmiGoodBye : public rt::Clip {
public:
    static constexpr int kFrames = 40;
    PimmiGoodBye();

protected:
    void poseFrame(int frame) override;

private:
    art::Pimmi* pimmi_ = nullptr;
};
