#pragma once
#include "character/Crossing.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "steps/framework/MiniGameStep.h"

// Pimmi in a little yellow helicopter, nose to the left, its registration point in the
// middle of the cabin. Still on frame 1 (the rotor at rest); played from frame 2 the rotors
// turn, it bobs and Pimmi waves, over and over. Its child "pimmi" is Pimmi and takes the
// tap; the helicopter itself takes none.
class PimmiHelicopterActivity : public character::RideClip {
public:
    static constexpr int kFrames = 13;
    PimmiHelicopterActivity();

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* rotor_ = nullptr;
    rt::DisplayObject* tailRotor_ = nullptr;
};

// Mini-game 19: Pimmi flies her helicopter across the sky from the right, round once more
// and stops in the middle; a tap on her sends her round again. No end of its own; the back
// button answers at any moment.
class YPMiniStep_HelicopterScreen : public MiniGameStep {
public:
    static constexpr int kLevel = 19;
    static constexpr double kStartX = 1151.55, kY = 239.2, kSpeed = 20;

    YPMiniStep_HelicopterScreen();

    rt::Ref<PimmiHelicopterActivity> pimmiHelicopterActivity;
    // nowGo, and stopHelicopter as mayStop.
    character::Crossing crossing{kSpeed};

protected:
    void stepArt() override;
    void stepCharacters() override;
    void stepDown(rt::PointerEvent& e) override;
    void stepFrame() override;

private:
    rt::Ref<character::Twinkle> twinkle_;
};
