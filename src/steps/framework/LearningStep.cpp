/*
 * Binds the shared end-of-step functions to one step object: each call passes the letter taken at
 * the start and the profile's step number. The profile decides which of the two endings runs and
 * what the panel's good-bye does to the root state. Calls that need the root look it up each time
 * and do nothing when the step is not under one.
 */
#include "steps/framework/LearningStep.h"

#include <cassert>

#include "root/GameRoot.h"
#include "root/RootStatics.h"
#include "steps/framework/EndOfStep.h"
#include "sound/Sounds.h"

namespace {

const StepProfile& profileOf(int step) {
    const StepProfile* p = stepProfile(step);
    assert(p && "a learning step is 1..10");
    // With assertions compiled out, a number outside the table falls back to the first row.
    return p ? *p : kStepProfiles[0];
}

}  // namespace

// The step number is read from the profile row, so profile has to be initialised before it; the
// declaration order in the class ensures that.
LearningStep::LearningStep(int step, int totalFrames)
    : YPStep(totalFrames), PannelHost(*this, Kind::Step), profile(profileOf(step)), stepNumber(profile.level.level) {
    balloonsAfterClose = profile.rule.balloonsAfterClose;
}

void LearningStep::takeLetter() { currentPhase100 = GameStatics::S.PHASE_OF_GAME; }

// ---------------------------------------------------------------------------------------------
// End of the step

void LearningStep::getStar() { ::getStar(currentPhase100, stepNumber); }

void LearningStep::showStarAnimF() { ::showStarAnimF(currentPhase100); }

void LearningStep::setNextLevel() {
    if (GameRoot* root = GameRoot::of(this)) ::setNextLevel(*root, currentPhase100);
}

void LearningStep::nextPhenomenon() {
    if (GameRoot* root = GameRoot::of(this)) ::nextPhenomenon(*root, currentPhase100, stepNumber);
}

void LearningStep::randomLevels() {
    GameRoot* root = GameRoot::of(this);
    if (!root || profile.rule.endsWithReward) return;
    // The step is torn down inside this call, so no member may be used after it.
    finishStep(*root, currentPhase100, stepNumber);
}

void LearningStep::saveCurrentLevel() { saveResumeStep(currentPhase100); }

void LearningStep::finishedPhase() {
    GameRoot* root = GameRoot::of(this);
    if (!root || !profile.rule.endsWithReward) return;
    finishStep10(*root, currentPhase100);
}

void LearningStep::showRewardScreen() {
    if (GameRoot* root = GameRoot::of(this)) ::showRewardScreen(*root, currentPhase100);
}

void LearningStep::celebrationOver() {
    if (profile.rule.endsWithReward) finishedPhase();
    else randomLevels();
}

// ---------------------------------------------------------------------------------------------
// Teardown and the panel

void LearningStep::removeAllTweenListener() {
    removeAllTween();
    // From here isLeaving is true, which keeps rndmConfettie and celebrationOnEnter from doing
    // anything more.
    endGame = true;
    parkCharacters();
    sounds::stopAllEffects();
}

void LearningStep::leavePressed(bool home) {
    // Pairs with the test in goodByeEnded: the star check runs at the press or after the good-bye,
    // never at both, and not at all on the way home.
    if (!home && profile.rule.starAnimAtPress) showStarAnimF();
}

void LearningStep::goodByeStarted(bool home) {
    (void)home;
    removeAllTween();
    if (profile.rule.restoresLetter) GameStatics::S.PHASE_OF_GAME = currentPhase100;
}

void LearningStep::goodByeEnded(bool home) {
    // No more input while the next screen comes in.
    mouseChildren = false;
    if (profile.rule.levelOneAfterGoodBye) GameStatics::S.currentLevel = 1;
    if (!home && !profile.rule.starAnimAtPress) showStarAnimF();
}
