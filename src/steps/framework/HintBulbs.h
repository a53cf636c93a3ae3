#pragma once
#include "runtime/display/Clip.h"

// The hint of the steps that light a bulb after wrong taps (4, 7 and 10): the holder
// "hintMC" (frame 1 unlit, frame 2 lit with the step's bulb) and the bulb, which counts its
// blinks on the step that holds it.

// One blink over its nine frames: the bulb swells, shines and dims. On frame 9 it counts the
// blink on its step (its parent's parent, when `host` finds the step's blink count there);
// at the fifth it puts the hint out, else it blinks again. Anywhere else it stops on frame 9.
class HintBulb : public rt::Clip {
public:
    static constexpr int kFrames = 9;
    static constexpr int kBlinks = 5;

protected:
    // The blink count of the step whose bulb this is, or null when `grandparent` is not it.
    using HostTest = int* (*)(rt::DisplayObject* grandparent);
    explicit HintBulb(HostTest host);
    void poseFrame(int frame) override;

private:
    void blinkEnded();
    HostTest host_;
    rt::DisplayObject* glow_ = nullptr;
    rt::DisplayObject* rays_ = nullptr;
    rt::DisplayObject* bulb_ = nullptr;
};

// A bulb's host test for the steps of class `Step`: the step's hintCntr, or null when
// `grandparent` is not a `Step`.
template <class Step>
int* blinksOf(rt::DisplayObject* grandparent) {
    auto* step = dynamic_cast<Step*>(grandparent);
    return step ? &step->hintCntr : nullptr;
}

// The hint holder, a round badge at the top right: a grey bulb on frame 1, the step's bulb
// ("bulb", made anew each time) on frame 2. It has no script and takes a press as one element.
class HintHolder : public rt::Clip {
public:
    static constexpr double kX = 738, kY = 52, kRadius = 38;
    explicit HintHolder(Factory bulb);
};
