/*
 * Builds each spoken clip from a talking performance sized to its voice, plus a frame-2 script
 * that starts the sound together with the mouth. The closing smile falls at the voice length plus
 * 3 and has to stay below kFrames. Random and letter lines are picked when the script runs, so a
 * replay can say something else.
 */
#include "character/StepTalkClips.h"

#include "character/TalkClips.h"
#include "character/Voices.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

namespace {

using SC = SoundIds;

// Talking for the length of a line of about `voiceFrames`, from frame 2.
character::Performance line(int frames, int voiceFrames) { return character::talking(frames, 2, 1 + voiceFrames); }

// The pointing arm goes from low (the tray) to high (the outlines) halfway through the line.
character::Performance pointingTrayToOutline(int frames, int voiceFrames) {
    character::Performance p = line(frames, voiceFrames);
    // With 28 voice frames the turn is 16: the beats on 2 to 15 point low, those from 19 to the
    // smile on 31 point high.
    const int turn = 2 + voiceFrames / 2;
    for (auto& b : p) {
        // The resting beats on frame 1 and on the last frame keep their own pose.
        if (b.frame < 2 || b.frame > voiceFrames + 3) continue;
        const bool low = b.frame < turn;
        b.pose.armL = low ? 48 : 132;
        b.pose.lookX = 0.8;
        b.pose.lookY = low ? 0.7 : -0.7;
        // Added to the nod already in the beat, not set over it.
        b.pose.headTilt += low ? 6 : -6;
    }
    return p;
}

}  // namespace

PimmiJoin::PimmiJoin() : PimmiPoseClip(kFrames, pointingTrayToOutline(kFrames, 28)) {
    name = "PimmiJoin";
    addFrameScript(2, [] { sounds::play(SC::SOUND_JOINSOUND); });
}

PimmiTalk12::PimmiTalk12() : PimmiPoseClip(kFrames, line(kFrames, 28)) {
    name = "PimmiTalk12";
    addFrameScript(2, [] { sounds::play(SC::SOUND_YOUHAVEFIXED); });
}

PimmiTalk13::PimmiTalk13() : PimmiPoseClip(kFrames, line(kFrames, 48)) {
    name = "PimmiTalk13";
    addFrameScript(2, [this] {
        rndmVO = GameStatics::randomRange(1, 2);
        sounds::play(rndmVO == 1 ? SC::SOUND_YOUHAVEFORMED : SC::SOUND_AHALETTERISFORMED);
    });
}

PimmiTalk14::PimmiTalk14() : PimmiPoseClip(kFrames, line(kFrames, 16)) {
    name = "PimmiTalk14";
    addFrameScript(2, [this] {
        lastVoice_ = character::letterVoice(GameStatics::S.alphabetsCntr, false);
        if (lastVoice_ >= 0) sounds::play(lastVoice_);
    });
}

PimmiTalk16::PimmiTalk16() : PimmiPoseClip(kFrames, line(kFrames, 48)) {
    name = "PimmiTalk16";
    addFrameScript(2, [] { sounds::play(SC::SOUND_RESPECTIVESHADOW); });
}
