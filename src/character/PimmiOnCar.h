#pragma once
#include "runtime/display/Clip.h"

class PimmiActor;

// "confettie7": Pimmi drives in from the right in a toy car and stops on frame 30
// ("Amazing!"), where her board appears three levels down (car, clip, clip, PimmiCarBoard);
// when she has laughed the car drives off to the left from "ani2". In step 10 it stays.
class PimmiOnCar : public rt::Clip {
public:
    static constexpr int kFrames = 52;
    static constexpr int kStopFrame = 30, kDepartFrame = 31, kDepartSoundFrame = 32;
    PimmiOnCar();
    // The board's container has moved on: Pimmi laughs.
    void driverLaughs();

protected:
    void poseFrame(int frame) override;

private:
    rt::Container* body_ = nullptr;
    PimmiActor* pimmi_ = nullptr;
    rt::DisplayObject* wheels_[2] = {nullptr, nullptr};
    rt::DisplayObject* puffs_[2] = {nullptr, nullptr};
};
