#pragma once
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"

// The progress bar "gameBar" at the top: frame f shows (f - 1) of 100 filled, so each pop's
// ten frames fill one tenth; a balloon at its start and a star at its end.
class GameBar : public rt::Clip {
public:
    static constexpr int kFrames = 101;
    static constexpr double kX = 400, kY = 40, kWidth = 420, kHeight = 34;
    GameBar();

protected:
    void poseFrame(int frame) override;

private:
    rt::Shape* fill_ = nullptr;
};
