#pragma once
#include "character/PimmiHost.h"
#include "panel/PannelHost.h"
#include "steps/framework/StepPlay.h"
#include "steps/framework/StepProfile.h"
#include "steps/framework/YPStep.h"

// The base of every mini-game (levels 11-19): the panel protocol of the mini-games and Pimmi
// at rest and waving good-bye, or also reacting and prompting when the profile says so.
//
// A new mini-game writes its profile row in steps/framework/StepProfile.h
// (kMiniGameProfiles), its class in src/minigames/ deriving from MiniGameStep and passing
// its level, one LevelRegistry::Entry at namespace scope in its .cpp, and the hooks of
// StepPlay (StepPlay.h) it needs.
//
// The start (init) runs stepArt(); Pimmi's holder, PimmiNormal (and the families of a
// reacting game) and her good-bye; stepCharacters() (default: PimmiNormal shown); the corner
// button, raised; stepStart(); the back button "BtnBack" on top. Each frame: the good-bye's
// end; a reacting game's idle prompter and end tests; stepFrame(). A press: everyDown(), the
// panel, then stepDown(). A click on BtnBack opens the gift showcase while canPick is set and no panel
// exit has started (at any time with the profile's backAlways).
class MiniGameStep : public YPStep, public PannelHost, public PimmiHost, public StepPlay {
public:
    const MiniGameProfile& profile;

    void init() final;
    void onDown(rt::PointerEvent& e) final;
    void onEnter(rt::Event& e) final;
    void onClk(rt::PointerEvent& e) override;

    // Frames run since the start, and whether the profile's start delay has passed.
    int startFrames = 0;
    bool startDelayOver() const { return startFrames >= profile.startDelay; }

    static constexpr double kBackX = 744;
    static constexpr double kBackY = 52;

protected:
    // `level` is 11..19; its profile is kMiniGameProfiles' row.
    explicit MiniGameStep(int level, int totalFrames = 1);

    // Every press, before the panel's cases (also those the panel takes, and while leaving).
    virtual void everyDown(rt::PointerEvent& e) { (void)e; }
};
