#pragma once
#include <array>

#include "runtime/display/Clip.h"

// A burst of twinkling yellow stars around its registration point, about 80 px across at
// scale 1. It has no frame scripts: once started it loops for as long as it is shown.
// It takes no touches.
class Sparkle : public rt::Clip {
public:
    static constexpr int kFrames = 16;
    static constexpr int kStars = 7;
    Sparkle();

protected:
    void poseFrame(int frame) override;

private:
    std::array<rt::DisplayObject*, kStars> stars_{};
};
