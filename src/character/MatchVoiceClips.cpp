/*
 * Builds four talking Pimmi clips for the matching game, each with its voice on frame 2. Three
 * play a fixed sound, while PimmiPhonic leaves the choice to the learning step that holds it.
 */
#include "character/MatchVoiceClips.h"

#include "character/HostLookup.h"
#include "character/StepClipHost.h"
#include "character/TalkClips.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

using SC = SoundIds;

PimmiMatchCase::PimmiMatchCase() : PimmiPoseClip(kFrames, character::talking(kFrames, 2, 38)) {
    name = "PimmiMatchCase";
    addFrameScript(2, [] { sounds::play(SC::SOUND_CANYOUCHOOSE); });
}

PimmiPhonic::PimmiPhonic() : PimmiPoseClip(kFrames, character::talking(kFrames, 2, 22)) {
    name = "PimmiPhonic";
    addFrameScript(2, [this] {
        // Looked up each time the frame runs, two levels up, so the clip's parent must sit
        // directly in the step; otherwise this clip asks for no voice.
        if (auto* step = character::learningStepAt(*this, 2)) step->playRespectiveVoiceOver();
    });
}

PimmiPerfectlyMatched::PimmiPerfectlyMatched() : PimmiPoseClip(kFrames, character::talking(kFrames, 2, 30)) {
    name = "PimmiPerfectlyMatched";
    addFrameScript(2, [] { sounds::play(SC::SOUND_PERFECTLYMATCHED); });
}

PimmiYourAnswerIsRight::PimmiYourAnswerIsRight() : PimmiPoseClip(kFrames, character::talking(kFrames, 2, 30)) {
    name = "PimmiYourAnswerIsRight";
    addFrameScript(2, [] { sounds::play(SC::SOUND_YOURANSWERISRIGHT); });
}
