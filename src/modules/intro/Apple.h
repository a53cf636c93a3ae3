#pragma once
#include "runtime/display/Clip.h"

// The shiny red apple of the intro, wobbling on a loop; a tap anywhere on it reports
// the clip itself.
class AppleAnim_99 : public rt::Clip {
public:
    AppleAnim_99();

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* apple_ = nullptr;
};
