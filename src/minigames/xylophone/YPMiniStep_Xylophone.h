/*
 * Declares the xylophone step, which supplies only its key table, constructor and artwork and
 * leaves the playing to KeyPlayStep.
 */
#pragma once
#include <array>

#include "minigames/KeyPlayStep.h"
#include "sound/SoundIds.h"

// Mini-game 13: a xylophone of eight bars played freely by tapping and sliding.
class YPMiniStep_Xylophone : public KeyPlayStep {
public:
    static constexpr int kLevel = 13;
    // Order matters: stepArt draws the entries left to right, so the first becomes the longest bar
    // and the last the shortest.
    static constexpr std::array<InstrumentKey, 8> kBars = {{
        {"btnXC1", "XC1", SoundIds::SOUND_C1X},
        {"btnXD", "XD", SoundIds::SOUND_DX},
        {"btnXE", "XE", SoundIds::SOUND_EX},
        {"btnXF", "XF", SoundIds::SOUND_FX},
        {"btnXG", "XG", SoundIds::SOUND_GX},
        {"btnXA", "XA", SoundIds::SOUND_AX},
        {"btnXB", "XB", SoundIds::SOUND_BX},
        {"btnXC2", "XC2", SoundIds::SOUND_C2X},
    }};

    YPMiniStep_Xylophone();

protected:
    void stepArt() override;
};
