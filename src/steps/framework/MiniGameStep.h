#pragma once
#include "steps/framework/GoodByeHolder.h"
#include "steps/framework/PannelHost.h"
#include "steps/framework/YPStep.h"

// The shell of a mini-game (levels 11-19): the panel protocol of the mini-games and Pimmi
// at rest and waving good-bye. The game calls pannelPress first in its onDown and
// goodByeFrame first in its onEnter. (The rabbit game, which shows Pimmi's reactions, makes
// its own shell from YPStep, PannelHost and the character player.)
class MiniGameStep : public YPStep, public PannelHost, public GoodByeHolder {
protected:
    explicit MiniGameStep(int totalFrames = 1) : YPStep(totalFrames), PannelHost(*this, Kind::MiniGame) {}

    void parkCharacters() override { parkClips(*this); }
    void showCharacter(std::string_view field) override { showClip(field); }
    bool characterAtEnd(std::string_view field) const override { return clipAtEnd(field); }
};
