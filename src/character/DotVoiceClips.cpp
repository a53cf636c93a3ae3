/*
 * Builds three Pimmi clips for the dot-to-dot game and maps a picture's word to its sound id. Each
 * constructor hands its frame count and a list of poses to PimmiPoseClip; two of them add a script
 * on frame 2 that plays a voice, while PimmiShort adds none. PimmiTalk6 looks its word up through
 * pictureNameVoice when that frame runs, not when the clip is built, so the word may be set later.
 */
#include "character/DotVoiceClips.h"

#include "character/TalkClips.h"
#include "root/RootStatics.h"
#include "sound/SoundIds.h"
#include "sound/Sounds.h"

using SC = SoundIds;

PimmiConnect::PimmiConnect() : PimmiPoseClip(kFrames, character::talking(kFrames, 2, 32)) {
    name = "PimmiConnect";
    addFrameScript(2, [] { sounds::play(SC::SOUND_CONNECTSOUND); });
}

PimmiTalk6::PimmiTalk6() : PimmiPoseClip(kFrames, character::talking(kFrames, 2, 22)) {
    name = "PimmiTalk6";
    addFrameScript(2, [this] {
        // Stored even when it is -1, so that after a word without a name lastVoice() does not
        // still report the one before.
        lastVoice_ = character::pictureNameVoice(GameStatics::S.soundStr);
        if (lastVoice_ >= 0) sounds::play(lastVoice_);
    });
}

namespace {

// Frame 1 is normal, 2 to 13 clap and 14 is happy; the ranges follow kFrames, so a longer clip
// claps for longer.
character::Performance clap() {
    character::Performance beats;
    beats.push_back(character::beat(1, art::Pose::Normal));
    character::alternate(beats, 2, PimmiShort::kFrames - 1, 3, art::poseSpec(art::Pose::ClapOpen),
                         art::poseSpec(art::Pose::Clap));
    beats.push_back(character::beat(PimmiShort::kFrames, art::Pose::Happy));
    return beats;
}

}  // namespace

PimmiShort::PimmiShort() : PimmiPoseClip(kFrames, clap()) { name = "PimmiShort"; }

namespace character {

// Compares the whole word, capitals included: "car" is found, "Car" gives -1.
int pictureNameVoice(std::string_view word) {
    struct Name {
        std::string_view word;
        int id;
    };
    // The ids follow no single pattern, so they cannot be built from the word: "jug" has
    // SOUND_JUGNEW and "yarn" has SOUND_YARN.
    static constexpr Name kNames[] = {
        {"aeroplane", SC::SOUND_AEROPLANESOUND}, {"apple", SC::SOUND_APPLESOUND},
        {"butterfly", SC::SOUND_BUTTERFLYSOUND}, {"car", SC::SOUND_CARSOUND},
        {"duck", SC::SOUND_DUCKSOUND},           {"elephant", SC::SOUND_ELEPHANTSOUND},
        {"frog", SC::SOUND_FROGSOUND},           {"grapes", SC::SOUND_GRAPESSOUND},
        {"house", SC::SOUND_HOUSESOUND},         {"icecream", SC::SOUND_ICECREAMSOUND},
        {"igloo", SC::SOUND_IGLOOSOUND},         {"jug", SC::SOUND_JUGNEW},
        {"kangaroo", SC::SOUND_KANGAROOSOUND},   {"key", SC::SOUND_KEYSOUND},
        {"kite", SC::SOUND_KITESOUND},           {"lemon", SC::SOUND_LEMONSOUND},
        {"mobile", SC::SOUND_MOBILESOUND},       {"nuts", SC::SOUND_NUTSSOUND},
        {"ostrich", SC::SOUND_OSTRICH},          {"pencil", SC::SOUND_PENCILSOUND},
        {"penguin", SC::SOUND_PENGUINSOUND},     {"pumpkin", SC::SOUND_PUMPKINSOUND},
        {"quill", SC::SOUND_QUILLSOUND},         {"rocket", SC::SOUND_ROCKET},
        {"spoon", SC::SOUND_SPOONSOUND},         {"tomato", SC::SOUND_TOMATOSOUND},
        {"toy", SC::SOUND_TOYSOUND},             {"umbrella", SC::SOUND_UMBRELLASOUND},
        {"van", SC::SOUND_VANSOUND},             {"wallclock", SC::SOUND_WALLCLOCKSOUND},
        {"watermelon", SC::SOUND_WATERMELONSOUND}, {"xmastree", SC::SOUND_XMASTREESOUND},
        {"yarn", SC::SOUND_YARN},                {"zebra", SC::SOUND_ZEBRASOUND},
    };
    for (const Name& n : kNames)
        if (n.word == word) return n.id;
    return -1;
}

}  // namespace character
