#include "steps/framework/CharacterStep.h"

#include "steps/framework/PimmiGoodBye.h"

CharacterStep::CharacterStep(int step, int totalFrames)
    : LearningStep(step, totalFrames), LearningStepHost(*this, character::stepKind(step)) {}

void CharacterStep::initCharacters() {
    initPimmiHolder();
    addPimmiFamilies();
    if (!pimmi("pimmiGoodBye")) addPimmi("pimmiGoodBye", rt::make<PimmiGoodBye>());
}

bool CharacterStep::characterAtEnd(std::string_view field) const { return currentBaby == field && hasEnded(field); }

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
    // Step 10 prompts only while its balloons take touches.
    const bool prompts = !isWaitingH && (stepNumber != 10 || canPick);
    if (prompts) BabyReaction();
    pimmiEndTests();
    stepFrame();
    // The end of the celebration may tear the step down: nothing may follow it.
    celebrationOnEnter();
}
