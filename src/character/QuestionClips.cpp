/*
 * Plays the opening instruction and the letter question from frame 2 of two talking clips; the
 * question's voice is chosen from the game state at the moment of asking.
 */
#include "character/QuestionClips.h"

#include "character/QuestionVoices.h"
#include "character/TalkClips.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

PimmiTalk15::PimmiTalk15() : PimmiPoseClip(kFrames, character::talking(kFrames, 2, 28)) {
    name = "PimmiTalk15";
    addFrameScript(2, [] { sounds::play(SoundIds::SOUND_STEP2VERYFIRSTSOUND); });
}

QuestionClip::QuestionClip() : PimmiPoseClip(kFrames, character::talking(kFrames, 2, 44)) {
    addFrameScript(2, [this] { ask(); });
}

// Clearing lastVoice_ first makes an unknown name report -1, not the voice of an earlier asking.
void QuestionClip::ask() {
    lastVoice_ = -1;
    const std::string& letter = GameStatics::S.QUESTION_NAME;
    if (!character::questionVoiceRow(letter)) return;
    if (GameStatics::S.GAME_IN_CAPITAL) {
        lastVoice_ = character::questionVoice(letter, true);
    } else {
        rndmVO = GameStatics::randomRange(1, 3);
        lastVoice_ = character::questionVoice(letter, false, rndmVO);
    }
    sounds::play(lastVoice_);
}
