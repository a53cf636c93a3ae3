/*
 * Holds the data that tells the music button from the effects button; the tap handling itself is
 * shared.
 */
#include "root/RootStatics.h"
#include "sound/MusicBT_667.h"
#include "sound/Sounds.h"
#include "sound/YPSoundSymbol.h"
#include "sound/YPSoundSymbol1.h"

const ToggleArt::Look MusicBT_667::kLook{art::Icon::MusicNote, art::palette::orange, "s1", "s2"};

// A tap on "s1" shows frame 2, sets level 0 and musicOff to true; "s2" returns to frame 1 at level
// 50. The look is copied from kLook, which must stay defined above.
const SoundToggle::Kind YPSoundSymbol::kKind{
    MusicBT_667::kLook,
    {{{"s1", kOffFrame, 0, true}, {"s2", kOnFrame, 50, false}}},
    &RootStatics::musicOff,
    &sounds::setMusicVolume,
};

const SoundToggle::Kind YPSoundSymbol1::kKind{
    {art::Icon::Speaker, art::palette::sky, "s3", "s4"},
    {{{"s3", kOffFrame, 0, true}, {"s4", kOnFrame, 100, false}}},
    &RootStatics::soundOff,
    &sounds::setEffectsVolume,
};

MusicBT_667::MusicBT_667() : ToggleArt(kLook, kOnFrame) {}
YPSoundSymbol::YPSoundSymbol() : SoundToggle(kKind) {}
YPSoundSymbol1::YPSoundSymbol1() : SoundToggle(kKind) {}
