#pragma once
#include <array>

#include "runtime/display/Clip.h"

namespace art {
class Pimmi;
}

// The intro animation, played from frame 2 to its last frame: Pimmi flies in on her toy
// aeroplane, lands on the meadow, jumps out, and the letters A, B and C pop up while she
// cheers beside a wobbling apple. It has no scripts and is drawn over a background, so
// it takes no touches itself; only the aeroplane and the apple catch them.
class IntroMC : public rt::Clip {
public:
    IntroMC();

    static constexpr int kTotalFrames = 120;

protected:
    void poseFrame(int frame) override;

private:
    rt::Container* flight_ = nullptr;
    art::Pimmi* pilot_ = nullptr;
    art::Pimmi* pimmi_ = nullptr;
    rt::DisplayObject* apple_ = nullptr;
    std::array<rt::DisplayObject*, 3> letters_{};
    std::array<rt::DisplayObject*, 3> sparkles_{};
};
