#pragma once
#include "character/PimmiPoseClip.h"
#include "runtime/display/Clip.h"

// The letter meeting's own clips: the two letter forms, the written word, the swipe hint
// and Pimmi's two talk clips of the step.

// One frame per letter, labelled "a".."z": the capital, drawn small to be shown at scale 5.
// A touch anywhere on it reports the clip itself.
class AllCapital1 : public rt::Clip {
public:
    static constexpr double kDrawnSize = 40;
    AllCapital1();
};

// The same for the small letter, drawn to be shown at scale 1.5.
class AllSmall1 : public rt::Clip {
public:
    static constexpr double kDrawnSize = 80;
    AllSmall1();
};

// The written word: its child `mc` has one frame per word key, labelled with the key, the
// word spelt right in big letters with its first letter in red.
class ObjText : public rt::Clip {
public:
    static constexpr double kFontSize = 64;
    static constexpr double kMaxWidth = 470;
    // The word's centre relative to the clip (the clip stands at (685, 60)).
    static constexpr double kCentreX = -155;
    ObjText();
    rt::Clip* mc() const { return mc_; }

private:
    rt::Clip* mc_ = nullptr;
};

// A white glove sliding from right to left, over and over from frame 2; parked on frame 1.
// It takes no touches at all, so it never hides what lies beneath it.
class SwipeHand : public rt::Clip {
public:
    static constexpr int kFrames = 19;
    SwipeHand();

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* glove_ = nullptr;
    rt::DisplayObject* trail_ = nullptr;
};

// Pimmi talking while the letter's voice plays; no script but its parking.
class PimmiTalk8 : public PimmiPoseClip {
public:
    static constexpr int kFrames = 30;
    PimmiTalk8();
};

// Pimmi saying "<letter> for <word>" again for the key in GameStatics::S.soundStr, after a tap on
// the object; it calls nothing.
class PimmiTalk22 : public PimmiPoseClip {
public:
    static constexpr int kFrames = 40;
    PimmiTalk22();
    int lastVoice() const { return lastVoice_; }

private:
    int lastVoice_ = -1;
};
