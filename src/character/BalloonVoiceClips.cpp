/*
 * Two talking clips start their voice from a script on frame 2, one with a fixed sound and one
 * with a recording chosen from the current game phase.
 */
#include "character/BalloonVoiceClips.h"

#include "character/QuestionVoices.h"
#include "character/TalkClips.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

PimmiPress4::PimmiPress4() : PimmiPoseClip(kFrames, character::talking(kFrames, 2, 50)) {
    name = "PimmiPress4";
    addFrameScript(2, [] { sounds::play(SoundIds::SOUND_STEP7VERYFIRSTSOUND); });
}

PimmiPress3::PimmiPress3() : PimmiPoseClip(kFrames, character::talking(kFrames, 2, 34)) {
    name = "PimmiPress3";
    addFrameScript(2, [this] {
        const std::string& code = GameStatics::S.PHASE_OF_GAME;
        // For "bbb", substr(2) leaves "b". A refused code gives -1, so nothing plays.
        lastVoice_ = letterIndex(code) >= 0 ? character::questionVoice(code.substr(2), true) : -1;
        if (lastVoice_ >= 0) sounds::play(lastVoice_);
    });
}
