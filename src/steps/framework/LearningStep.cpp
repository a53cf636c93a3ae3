#include "steps/framework/LearningStep.h"

#include "shell/Yoppa.h"
#include "steps/framework/EndOfStep.h"
#include "steps/framework/StepRules.h"
#include "steps/framework/StepSounds.h"

LearningStep::LearningStep(int step, int totalFrames)
    : YPStep(totalFrames), PannelHost(*this, Kind::Step), stepNumber(step) {
    if (const StepRule* rule = stepRule(step)) balloonsAfterClose = rule->balloonsAfterClose;
}

Yoppa* LearningStep::hostingRoot() const {
    const rt::DisplayObject* host = parent();
    return host ? dynamic_cast<Yoppa*>(host->parent()) : nullptr;
}

void LearningStep::takeLetter() { currentPhase100 = Yoppa::S.PHASE_OF_GAME; }

// ---------------------------------------------------------------------------------------------
// End of the step

void LearningStep::getStar() { ::getStar(currentPhase100, stepNumber); }

void LearningStep::showStarAnimF() { ::showStarAnimF(currentPhase100); }

void LearningStep::setNextLevel() {
    if (Yoppa* root = hostingRoot()) ::setNextLevel(*root, currentPhase100);
}

void LearningStep::nextPhenomenon() {
    if (Yoppa* root = hostingRoot()) ::nextPhenomenon(*root, currentPhase100, stepNumber);
}

void LearningStep::randomLevels() {
    Yoppa* root = hostingRoot();
    if (!root || stepNumber == 10) return;
    finishStep(*root, currentPhase100, stepNumber);
}

void LearningStep::saveCurrentLevel() { saveResumeStep(currentPhase100); }

void LearningStep::finishedPhase() {
    Yoppa* root = hostingRoot();
    if (!root || stepNumber != 10) return;
    finishStep10(*root, currentPhase100);
}

void LearningStep::showRewardScreen() {
    if (Yoppa* root = hostingRoot()) ::showRewardScreen(*root, currentPhase100);
}

// ---------------------------------------------------------------------------------------------
// Teardown and the panel

void LearningStep::removeAllTweenListener() {
    removeAllTween();
    endGame = true;
    parkCharacters();
    stepSound::stopAllEffects();
}

void LearningStep::leavePressed(bool home) {
    const StepRule* rule = stepRule(stepNumber);
    if (!home && rule && rule->starAnimAtPress) showStarAnimF();
}

void LearningStep::goodByeStarted(bool home) {
    (void)home;
    removeAllTween();
    const StepRule* rule = stepRule(stepNumber);
    if (rule && rule->restoresLetter) Yoppa::S.PHASE_OF_GAME = currentPhase100;
}

void LearningStep::goodByeEnded(bool home) {
    // No more input while the next screen comes in.
    mouseChildren = false;
    const StepRule* rule = stepRule(stepNumber);
    if (rule && rule->levelOneAfterGoodBye) Yoppa::S.currentLevel = 1;
    if (!home && rule && !rule->starAnimAtPress) showStarAnimF();
}
