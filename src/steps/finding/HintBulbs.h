#pragma once
#include <string_view>

#include "runtime/display/Clip.h"

class LetterFindingStep;

// The hint of the finding steps: the holder "hintMC" (frame 1 unlit, frame 2 lit with the
// step's bulb) and the bulbs, which count their blinks on the step that holds them.

// One blink over its nine frames: the bulb swells, shines and dims. On frame 9 it counts the
// blink on its step (its parent's parent, when that is the step's class); at the fifth it
// puts the hint out, else it blinks again. Anywhere else it stops on frame 9.
class HintBulb : public rt::Clip {
public:
    static constexpr int kFrames = 9;
    static constexpr int kBlinks = 5;

protected:
    using HostTest = LetterFindingStep* (*)(rt::DisplayObject* grandparent);
    explicit HintBulb(HostTest host);
    void poseFrame(int frame) override;

private:
    void blinkEnded();
    HostTest host_;
    rt::DisplayObject* glow_ = nullptr;
    rt::DisplayObject* rays_ = nullptr;
    rt::DisplayObject* bulb_ = nullptr;
};

// The bulb of step 4 (counts on a YPStep4 only) and of step 7 (on a YPStep7 only).
class mc_ideabulpcopy3_1994 : public HintBulb {
public:
    mc_ideabulpcopy3_1994();
};
class mc_ideabulpcopy_621 : public HintBulb {
public:
    mc_ideabulpcopy_621();
};

// The hint holder, a round badge at the top right: a grey bulb on frame 1, the bulb clip
// `bulbClass` ("bulb") on frame 2. It has no script and takes a press as one element.
class HintHolder : public rt::Clip {
public:
    static constexpr double kX = 738, kY = 52, kRadius = 38;
    explicit HintHolder(std::string_view bulbClass);
};
