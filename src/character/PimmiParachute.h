#pragma once
#include "runtime/display/Clip.h"

class PimmiActor;

// "confettie5": Pimmi floats down under a colourful parachute and lands on frame 35, where
// `baby` moves on to her standing with the praise board `baby2` (PimmiParachuteBoard);
// she laughs, and stays: the parachute never leaves.
class PimmiParachute : public rt::Clip {
public:
    static constexpr int kFrames = 35;
    static constexpr int kLandFrame = 35;
    PimmiParachute();

protected:
    void poseFrame(int frame) override;

private:
    rt::Clip* baby_ = nullptr;
};
