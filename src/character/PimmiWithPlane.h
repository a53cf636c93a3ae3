#pragma once
#include "runtime/display/Clip.h"

class PimmiActor;

// "confettie4": Pimmi flies in from the left in a little propeller plane, stops, unrolls a
// praise banner that speaks, laughs, and flies off to the right from "ani2". Added to the
// step at scale 3; its child `baby` (the plane with Pimmi) holds the board `baby2`.
class PimmiWithPlane : public rt::Clip {
public:
    static constexpr int kFrames = 47;
    static constexpr int kSoundFrame = 14, kStopFrame = 31, kDepartFrame = 32;
    PimmiWithPlane();

protected:
    void poseFrame(int frame) override;

private:
    rt::Clip* baby_ = nullptr;
    PimmiActor* pimmi_ = nullptr;
};
