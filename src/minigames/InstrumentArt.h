#pragma once
#include "art/Palette.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Graphics.h"

// The pieces of the free-play instruments' stand-in art.
namespace minigames {

// A drum pad of the toy kit: frame 1 at rest; frames 2 to kFrames bounce it with a burst
// in its colour, and the last frame sends it back to frame 1, stopped.
class DrumPad : public rt::Clip {
public:
    enum class Look { Drum, Cymbal, Kick };
    static constexpr int kFrames = 12;

    DrumPad(Look look, double size, art::Rgb colour);

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* body_ = nullptr;
    rt::DisplayObject* burst_ = nullptr;
};

// A key that stays down while held (a piano key, a xylophone bar): frame 1 up; frame 2
// struck, its face sunk by `sink` with `lit` shown over it.
class HeldKey : public rt::Clip {
public:
    HeldKey(rt::Ref<rt::DisplayObject> face, rt::Ref<rt::DisplayObject> lit, double sink);

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* face_ = nullptr;
    rt::DisplayObject* lit_ = nullptr;
    double sink_;
};

// A xylophone bar `length` long and `width` wide, standing upright, centred on (0, 0).
rt::Ref<HeldKey> xylophoneBar(double length, double width, art::Rgb colour);
// The wooden frame under eight bars: two rails from (x0, top0 / bottom0) to (x1, top1 / bottom1).
void drawXylophoneFrame(rt::Graphics& g, double x0, double top0, double bottom0, double x1, double top1, double bottom1);

}  // namespace minigames
