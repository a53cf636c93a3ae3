#pragma once
#include "art/Palette.h"
#include "runtime/display/Clip.h"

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

}  // namespace minigames
