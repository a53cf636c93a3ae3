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
// struck, its face sunk by `sink` with `lit` shown over it. With a `cue`, a frame 3 shows
// the cue over the face at rest (the key a song asks for).
class HeldKey : public rt::Clip {
public:
    HeldKey(rt::Ref<rt::DisplayObject> face, rt::Ref<rt::DisplayObject> lit, double sink,
            rt::Ref<rt::DisplayObject> cue = nullptr);

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* face_ = nullptr;
    rt::DisplayObject* lit_ = nullptr;
    rt::DisplayObject* cue_ = nullptr;
    double sink_;
};

// A white piano key width x height centred on (0, 0) with a `cap` dot near its front; struck,
// it sinks and glows in `glow` with a sparkle. `cued` adds frame 3: lit yellow with a star.
rt::Ref<HeldKey> pianoKey(double width, double height, art::Rgb cap, art::Rgb glow = art::palette::yellow,
                          bool cued = false);
// A black piano key of the same kind, to lie over the gap between two white keys.
rt::Ref<HeldKey> blackPianoKey(double width, double height, bool cued = false);

// A xylophone bar `length` long and `width` wide, standing upright, centred on (0, 0).
rt::Ref<HeldKey> xylophoneBar(double length, double width, art::Rgb colour);
// The wooden frame under eight bars: two rails from (x0, top0 / bottom0) to (x1, top1 / bottom1).
void drawXylophoneFrame(rt::Graphics& g, double x0, double top0, double bottom0, double x1, double top1, double bottom1);

}  // namespace minigames
