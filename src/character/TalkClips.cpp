/*
 * Turns a speaking span into mouth and head beats, and builds the letter and word clips on it.
 * Each clip looks up its voice on frame 2 from the shared GameStatics::S, so that state must be
 * set before the frame runs; a lookup of -1 leaves Pimmi miming in silence.
 */
#include "character/TalkClips.h"

#include "character/HostLookup.h"
#include "character/StepClipHost.h"
#include "character/Voices.h"
#include "root/RootStatics.h"
#include "sound/Sounds.h"

namespace character {

Performance talking(int frames, int from, int to) {
    using art::Mouth;
    using art::Pose;
    Performance p{beat(1, Pose::Normal)};
    // The mouth opens and closes in an uneven rhythm, as speech does.
    constexpr int kRhythm[] = {3, 2, 3, 3, 2, 4};
    int f = from, i = 0;
    bool open = true;
    // For from 2 and to 20 the beats fall on 2, 5, 7, 10, 13, 15 and 19, then the smile on 22.
    while (f <= to) {
        // The nod holds for two beats each way: the tilt goes 0, 0, 6, 6 and repeats.
        const double nod = (i % 4 < 2) ? -3 : 3;
        p.push_back(beat(f, PoseEdit(Pose::Point).mouth(open ? Mouth::TalkOpen : Mouth::TalkClosed).tilt(3 + nod)
                                .brows(open ? art::Brows::Raised : art::Brows::Neutral)));
        f += kRhythm[i % std::size(kRhythm)];
        ++i;
        open = !open;
    }
    p.push_back(beat(to + 2, PoseEdit(Pose::Point).mouth(Mouth::Smile).eyes(art::Eyes::Happy)));
    p.push_back(beat(frames, PoseEdit(Pose::Normal).eyes(art::Eyes::Happy)));
    return p;
}

}  // namespace character

PimmiTalk::PimmiTalk() : PimmiPoseClip(kFrames, character::talking(kFrames, 2, 20)) {
    name = "PimmiTalk";
    addFrameScript(2, [this] {
        lastVoice_ = character::letterVoice(GameStatics::S.alphabetsCntr, GameStatics::S.GAME_IN_CAPITAL);
        if (lastVoice_ >= 0) sounds::play(lastVoice_);
    });
}

PimmiTalk2::PimmiTalk2() : PimmiPoseClip(kFrames, character::talking(kFrames, 2, 38)) {
    name = "PimmiTalk2";
    addFrameScript(2, [this] {
        lastVoice_ = character::wordVoice(GameStatics::S.soundStr);
        if (lastVoice_ >= 0) sounds::play(lastVoice_);
    });
    addFrameScript(kTextFrame, [this] {
        // The lookup can come back null, so that test has to stand before the rule is read.
        if (auto* step = character::learningStepAt(*this, 2); step && step->stepHostRule().writesWord)
            step->displayTxt();
    });
}
