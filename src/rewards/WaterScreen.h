#pragma once
#include <string>

#include "character/CharacterHolder.h"
#include "character/Crossing.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/events/EventDispatcher.h"
#include "panel/PannelHost.h"
#include "ui/Screen.h"

// Pimmi in a little sailing boat, facing left, its registration point on the waterline in
// the middle. Still on frame 1; played from frame 2 it bobs on the waves while Pimmi waves,
// over and over. Its child "pimmi" is Pimmi and takes the tap; the boat itself takes none.
class PimmiBoatActivity : public character::RideClip {
public:
    static constexpr int kFrames = 24;
    PimmiBoatActivity();

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* foam_ = nullptr;
};

// The boat scene (gift C): Pimmi sails across the sea from the right, round once more and
// stops in the middle; a tap on her sends her round again. The corner panel leads home or to
// the selection through her good-bye, its gift button and the back button to the showcase.
class WaterScreen : public Screen, public PannelHost, public CharacterHolder {
public:
    static constexpr double kStartX = 1101.9, kBoatY = 377.5, kSpeed = 25;
    static constexpr double kBackX = 744, kBackY = 52;

    WaterScreen();
    // Called by the root once it has cleared the old screen: a sailing boat's engine, stopped
    // with the effects of a step taken off after the constructor, sounds again.
    void init();
    // Stops listening for frames, presses and clicks.
    void remove();

    rt::Ref<PimmiBoatActivity> pimmiBoatActivity;
    // nowGo, and stopBoat as mayStop.
    character::Crossing crossing{kSpeed};

protected:
    void dropOwnHandlers() override { remove(); }

private:
    void onEnter();
    void handleDown(const std::string& name);
    void handleClick(const std::string& name);
    void sendOff();

    rt::Ref<character::Twinkle> twinkle_;
    rt::Subscription frameSub_, pressSub_, tapSub_;
};
