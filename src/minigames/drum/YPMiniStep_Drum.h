/*
 * Declares the drum kit screen as a table of pad names and sounds plus an override for the art.
 */
#pragma once
#include <array>

#include "minigames/KeyPlayStep.h"
#include "sound/SoundIds.h"

// Mini-game 16: a toy drum kit of eight pads played freely by tapping and sliding.
class YPMiniStep_Drum : public KeyPlayStep {
public:
    static constexpr int kLevel = 16;
    // The first string of each row equals the name stepArt gives to one pad, so a rename has to be
    // made in both.
    static constexpr std::array<InstrumentKey, 8> kPads = {{
        {"snare", "snare", SoundIds::SOUND_SNARE},
        {"ride", "ride", SoundIds::SOUND_RIDE},
        {"crash", "crash", SoundIds::SOUND_CRASH},
        {"hiHat", "hiHat", SoundIds::SOUND_HAT},
        {"tom1", "tom1", SoundIds::SOUND_TOM1},
        {"tom2", "tom2", SoundIds::SOUND_TOM2},
        {"floorTom", "floorTom", SoundIds::SOUND_FLOORTOM},
        {"kick", "kick", SoundIds::SOUND_KICK},
    }};

    YPMiniStep_Drum();

protected:
    void stepArt() override;
};
