/*
 * Fixes the order in which a step's start, presses and frames pass through the shared parts before
 * the step's own hooks run. A shared part that returns true ends the press or frame there.
 */
#include "steps/framework/CharacterStep.h"

CharacterStep::CharacterStep(int step, int totalFrames)
    : LearningStep(step, totalFrames), LearningStepHost(*this, profile.pimmi, profile.host), StepPlay(*this, *this) {}

void CharacterStep::init() {
    // Comes first because saveCurrentLevel stores the resume step under currentPhase100.
    takeLetter();
    if (profile.rule.savesResumeLevel) saveCurrentLevel();
    refillConfettieArray();
    buildPlay();
}

void CharacterStep::onDown(rt::PointerEvent& e) {
    const std::string name = e.targetName();
    if (pannelPress(name)) return;
    if (name == "clickArea") {
        clickAreaTouched(globalToLocal({e.stageX, e.stageY}));
        return;
    }
    stepDown(e);
}

void CharacterStep::onEnter(rt::Event& e) {
    (void)e;
    if (goodByeFrame()) return;
    const bool prompts = !isWaitingH && (!profile.rule.promptsWhilePicking || canPick);
    if (prompts) BabyReaction();
    pimmiEndTests();
    stepFrame();
    // The end of the celebration may tear the step down: nothing may follow it.
    celebrationOnEnter();
}
