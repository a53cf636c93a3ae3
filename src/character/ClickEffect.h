#pragma once
#include "runtime/display/Clip.h"

// The tap splash: a white burst that the step tints, played once where the finger is.
// Frame 1 parks it, frame 2 plays SOUND_SPLASHSOUND2, frame 7 (its last) stops it; the first
// time it stands on its last frame it takes itself off the step. It takes no touches.
class ClickEffect : public rt::Clip {
public:
    static constexpr int kFrames = 7;
    ClickEffect();

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* burst_ = nullptr;
    rt::DisplayObject* ring_ = nullptr;
    rt::Subscription check_;
};
