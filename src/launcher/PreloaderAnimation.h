#pragma once
#include <vector>

#include "runtime/display/Clip.h"

namespace launcher {

// The preloader's animation clip (the launcher's child `bar`): the title pops in letter
// by letter while Pimmi waves; on frame 12 it stops and asks the launcher to start its
// two bar clips, `bar` and `bar1`.
class PreloaderAnimation : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "BVQ_Brevvo_preloader_animationpre_21";
    PreloaderAnimation();

    static constexpr int kTotalFrames = 12;
    static constexpr double kBarX = 400, kBarY = 410;

protected:
    void poseFrame(int frame) override;

private:
    std::vector<rt::DisplayObject*> titleLetters_;
};

}  // namespace launcher
