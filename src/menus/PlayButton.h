#pragma once
#include "runtime/display/Clip.h"

// The welcome screen's Play button (its original name in kClassName): a big round green button
// with a white triangle. Frame 1 is the still button, where it stops; frames 2 to 19 are
// a gentle pulse that loops back to frame 2. Its inner parts take no taps, so a tap
// anywhere on it reports the button itself.
class PlayButton : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "play_but_771";
    PlayButton();

    static constexpr int kFrames = 19;
    static constexpr int kPulseStart = 2;
    static constexpr double kSize = 156;

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* face_ = nullptr;
    rt::DisplayObject* glow_ = nullptr;
};
