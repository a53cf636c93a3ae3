#pragma once
#include <string>
#include <string_view>

#include "character/LearningStepHost.h"
#include "steps/framework/LearningStep.h"

// The base of a learning step that shows Pimmi: the framework's step joined to the
// character player, with the panel's character hooks, the panel head of the pointer press
// and the per-frame character and celebration duties in one place. A step YPStepN derives
// from this and writes only its own play in stepDown and stepFrame.
class CharacterStep : public LearningStep, public LearningStepHost {
public:
    // The panel head ("bl1".."bl20", the panel's buttons, "clickArea"), then stepDown.
    void onDown(rt::PointerEvent& e) final;
    // The good-bye end; else the idle prompter while isWaitingH is false, the every-frame
    // end tests, stepFrame and last the celebration's ends, which may end the step.
    void onEnter(rt::Event& e) final;

protected:
    explicit CharacterStep(int step, int totalFrames = 1);

    // The step's init: Pimmi's holder, the step's families and her good-bye kept.
    // The step adds its own clips after this and shows PimmiNormal or its first clip.
    void initCharacters();

    // The step's own pointer press, once the panel head has not taken it.
    virtual void stepDown(rt::PointerEvent& e) { (void)e; }
    // The step's own part of the frame handler.
    virtual void stepFrame() {}

    void parkCharacters() override { parkAll(); }
    void showCharacter(std::string_view field) override { showPimmi(field); }
    bool characterAtEnd(std::string_view field) const override;
    bool celebrationPress(const std::string& name) override { return popCelebrationBalloon(name); }
};
