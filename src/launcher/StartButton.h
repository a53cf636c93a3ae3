#pragma once
#include "runtime/display/Clip.h"

namespace launcher {

// The preloader's start button (`start1` greyed and without behaviour, `start2` the
// live one): a big round play button that marks itself as a button on frame 1. The
// live look breathes gently on its own timeline. Touches report the clip itself.
class StartButton : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "buttonspre_30";
    enum class Look { Waiting, Live };
    explicit StartButton(Look look = Look::Live);

    static constexpr double kDiameter = 150;

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* face_ = nullptr;
};

}  // namespace launcher
