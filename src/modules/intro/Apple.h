#pragma once
#include "runtime/display/Clip.h"

// The shiny red apple of the intro, wobbling on a loop; a tap anywhere on it reports
// the clip itself.
class IntroApple : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "AppleAnim_99";
    IntroApple();

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* apple_ = nullptr;
};
