#pragma once
#include <string>
#include <string_view>

#include "steps/framework/LearningStepHost.h"
#include "steps/framework/LearningStep.h"
#include "steps/framework/StepPlay.h"

// The base of every learning step YPStep1 .. YPStep10: the framework's step joined to
// Pimmi's player, with the start of the step, the panel head of the pointer press and the
// per-frame character and celebration duties in one place.
//
// A new step writes:
//  1. its profile row in steps/framework/StepProfile.h (kStepProfiles): what the shared
//     parts do differently for it (end of step, panel, Pimmi's families and end tests,
//     celebration, tap splash). The framework reads only the profile, never the number.
//  2. its class in its own folder, src/steps/<name>/ (YPStepN.h/.cpp), deriving from
//     CharacterStep and passing its number:  YPStep4() : CharacterStep(4) {}
//  3. one registration at namespace scope in its .cpp:
//         const LevelRegistry::Entry kEntry{4, []() -> rt::Ref<YPStep> { return rt::make<YPStep4>(); }};
//  4. the hooks of StepPlay for its own play (StepPlay.h); each has a default.
//
// The start (init) runs, in order: take the letter (currentPhase100); save the resume level
// when the profile says so; refill the celebration bag; stepArt(); Pimmi's holder, PimmiNormal,
// the families of the profile and her good-bye; stepCharacters() (default: PimmiNormal shown);
// the corner button, raised; stepStart().
// Each frame: the good-bye's end; the idle prompter (while isWaitingH is false); the end
// tests; stepFrame(); the celebration's ends (which may end the step: nothing follows).
// A press: the celebration balloons and the panel, "clickArea" (the tap splash), then
// stepDown(). onClk, onUp, onMove, onOut, onRoll and removeLoopSounds are YPStep's, to
// override as they are. When the play is over the step calls rndmConfettie(); the profile
// decides what follows the celebration.
class CharacterStep : public LearningStep, public LearningStepHost, public StepPlay {
public:
    void init() final;
    void onDown(rt::PointerEvent& e) final;
    void onEnter(rt::Event& e) final;

protected:
    explicit CharacterStep(int step, int totalFrames = 1);

    // The hooks: StepPlay's stepArt, stepCharacters, stepStart, stepDown, stepFrame; those of
    // LearningStepHost (clearPlayArt before an arrival, onCelebrationStart, celebrationFadeOut,
    // displayTxt, ...) and LearningStep's removeAllTween.

    bool celebrationPress(const std::string& name) override { return popCelebrationBalloon(name); }
};
