#pragma once
#include "character/PimmiPoseClip.h"

// Pimmi saying the current letter: its name while GameStatics::S.GAME_IN_CAPITAL is true, its
// sound otherwise, for the place in GameStatics::S.alphabetsCntr (1..26; any other says nothing).
class PimmiTalk : public PimmiPoseClip {
public:
    static constexpr int kFrames = 30;
    PimmiTalk();
    int lastVoice() const { return lastVoice_; }

private:
    int lastVoice_ = -1;
};

// Pimmi saying "<letter> for <word>" for the word key in GameStatics::S.soundStr (nothing for a
// word that is no key). On frame 10 it asks step 1 to show the written word, when it stands
// in step 1's holder. Step 1 starts the object's animation on its frame 35.
class PimmiTalk2 : public PimmiPoseClip {
public:
    static constexpr int kFrames = 48;
    static constexpr int kTextFrame = 10;
    PimmiTalk2();
    int lastVoice() const { return lastVoice_; }

private:
    int lastVoice_ = -1;
};

namespace character {
// Pimmi talking while pointing to the viewer's right, mouth moving over [from, to].
Performance talking(int frames, int from, int to);
}  // namespace character
