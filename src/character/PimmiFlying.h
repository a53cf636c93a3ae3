#pragma once
#include "runtime/display/Clip.h"

class PimmiActor;

// "confettie6": Pimmi flies in from the right like a little superhero, stops upright on
// frame 22 and holds up "Fabulous!" (her board `baby.baby2`), which moves her on to frame 23
// when she laughs; from "ani2" she flies away to the left.
class PimmiFlying : public rt::Clip {
public:
    static constexpr int kFrames = 42;
    static constexpr int kStopFrame = 22, kLaughFrame = 23, kDepartFrame = 24;
    PimmiFlying();

protected:
    void poseFrame(int frame) override;

private:
    rt::Container* baby_ = nullptr;
    PimmiActor* pimmi_ = nullptr;
    rt::DisplayObject* lines_ = nullptr;
    rt::DisplayObject* board_ = nullptr;
};
