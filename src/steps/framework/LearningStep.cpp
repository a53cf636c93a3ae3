#include "steps/framework/LearningStep.h"

#include <cassert>

#include "shell/Yoppa.h"
#include "steps/framework/EndOfStep.h"
#include "steps/framework/StepSounds.h"

namespace {

const StepProfile& profileOf(int step) {
    const StepProfile* p = stepProfile(step);
    assert(p && "a learning step is 1..10");
    return p ? *p : kStepProfiles[0];
}

}  // namespace

LearningStep::LearningStep(int step, int totalFrames)
    : YPStep(totalFrames), PannelHost(*this, Kind::Step), profile(profileOf(step)), stepNumber(profile.level.level) {
    balloonsAfterClose = profile.rule.balloonsAfterClose;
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
    if (!root || profile.rule.endsWithReward) return;
    finishStep(*root, currentPhase100, stepNumber);
}

void LearningStep::saveCurrentLevel() { saveResumeStep(currentPhase100); }

void LearningStep::finishedPhase() {
    Yoppa* root = hostingRoot();
    if (!root || !profile.rule.endsWithReward) return;
    finishStep10(*root, currentPhase100);
}

void LearningStep::showRewardScreen() {
    if (Yoppa* root = hostingRoot()) ::showRewardScreen(*root, currentPhase100);
}

void LearningStep::celebrationOver() {
    if (profile.rule.endsWithReward) finishedPhase();
    else randomLevels();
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
    if (!home && profile.rule.starAnimAtPress) showStarAnimF();
}

void LearningStep::goodByeStarted(bool home) {
    (void)home;
    removeAllTween();
    if (profile.rule.restoresLetter) Yoppa::S.PHASE_OF_GAME = currentPhase100;
}

void LearningStep::goodByeEnded(bool home) {
    // No more input while the next screen comes in.
    mouseChildren = false;
    if (profile.rule.levelOneAfterGoodBye) Yoppa::S.currentLevel = 1;
    if (!home && !profile.rule.starAnimAtPress) showStarAnimF();
}
